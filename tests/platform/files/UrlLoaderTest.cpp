/*
 * Loads addresses through real loaders and compares the events they send, in order, with an
 * expected list. The files come from a package built in a temporary folder; one test drives a fake
 * transport and one talks to a small server on the loopback interface. A test calls load(), which
 * subscribes before it starts the request, then outcome(), which runs a few frames and takes what
 * was recorded. The error text is not cleared with the events, so it tells of the latest event
 * that carried one.
 */
#include "platform/core/LaunchOptions.h"
#include "platform/files/AppDirectory.h"
#include "platform/files/Digest.h"
#include "platform/files/FileIo.h"
#include "platform/files/ImageCodec.h"
#include "platform/files/PictureLoader.h"
#include "support/FakeTransport.h"
#include "support/Fifo.h"
#include "support/RuntimeTest.h"

#include <fmt/format.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace quarrow {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Answers one request on the loopback interface, once the request ends with the given text.
class OneShotServer {
public:
    OneShotServer(const std::string& requestEnd, const std::string& answer) {
        // No port is given, so it stays zero and the system picks a free one; getsockname writes
        // the chosen port back into address, where the url takes it from.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(_socket, generic, size) | listen(_socket, 1) | getsockname(_socket, generic, &size), 0);
        url = fmt::format("http://127.0.0.1:{}/log", ntohs(address.sin_port));
        _thread = std::thread([=, this] {
            const int client = accept(_socket, nullptr, nullptr);
            // The client keeps its connection open for the answer, so the request's end is known
            // by its text and not by a close. A closed or failed connection ends the loop too.
            for (char byte = 0; !_request.ends_with(requestEnd) && recv(client, &byte, 1, 0) == 1;) {
                _request += byte;
            }
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        });
    }

    // Call it once before the server is destroyed, since destroying a thread that was not joined
    // terminates the process. The shutdown wakes an accept that no client ever reached, so that
    // the join returns; the request is read after the join, when the thread no longer writes it.
    std::string finish() {
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
        return _request;
    }

    std::string url;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string _request;
    std::thread _thread;
};

class UrlLoaderTest : public RuntimeTest {
protected:
    UrlLoaderTest() {
        LaunchOptions::current().packageDir = package;
        std::filesystem::create_directories(package / "data");
        writeFile(package / "data/a.txt", asBytes("\xEF\xBB\xBFhello"));
        // An empty list, not a missing one: a file that it does not name loads unchecked, while a
        // package without the list reports a problem.
        writeFile(package / "digests", {});
        writeFile(folder.path() / "secret.txt", asBytes("secret"));
    }

    template <class Loader = UrlLoader>
    Ref<Loader> load(const UrlRequest& request) {
        auto loader = make<Loader>();
        // An event that carries an int is noted as that number, so an HTTP status reads "404";
        // others are noted by the name of their type.
        const auto record = [this](Event& event) {
            const int* status = event.find<int>();
            events.push_back(status ? std::to_string(*status) : std::string(event.type().name()));
            error = event.find<std::string>() ? event.data<std::string>() : error;
        };
        for (const EventName& type :
             std::initializer_list<EventName>{LoadEvent::OPEN, LoadEvent::PROGRESS, LoadEvent::HTTP_STATUS,
                                              LoadEvent::COMPLETE, LoadEvent::IO_ERROR, LoadEvent::SECURITY_ERROR}) {
            loader->addListener(type, {owner(), record});
        }
        loader->load(request);
        return loader;
    }

    std::vector<std::string> outcome() {
        advanceFrames(3);
        return std::exchange(events, {});
    }

    TemporaryFolder folder;
    const std::filesystem::path package = folder.path() / "package";
    std::vector<std::string> events;
    std::string error;
};

TEST_F(UrlLoaderTest, LoadsAPackageFileLater) {
    for (const char* url : {"app:/data/a.txt", "data/a.txt", "app://data/../data/a.txt?retry=1"}) {
        const auto loader = load({url});
        EXPECT_THAT(events, IsEmpty());
        EXPECT_THAT(outcome(), ElementsAre("open", "progress", "complete")) << url;
        EXPECT_EQ(loader->text(), "hello");
        // Progress counts the bytes of the file, 8 with its byte order mark, though the text
        // leaves out those 3 and holds 5 letters.
        EXPECT_EQ(loader->progress(), (LoadProgress{8, 8}));
    }
}

TEST_F(UrlLoaderTest, NoAddressLeavesThePackage) {
    const std::string secret = (folder.path() / "secret.txt").string();
    // The second address goes down into data, back up to the package and up once more to the
    // folder around it, where the secret lies.
    for (const std::string& url : {AppDirectory::url("../secret.txt"), std::string("data/../../secret.txt"),
                                   "file://" + secret, std::string("ftp://host/a")}) {
        load({url});
        EXPECT_THAT(outcome(), ElementsAre("securityError")) << url;
    }
    load({AppDirectory::url(secret)});
    EXPECT_THAT(outcome(), ElementsAre("ioError"));
}

TEST_F(UrlLoaderTest, AnErrorNamesTheAddressAndNotTheInstallPath) {
    for (const char* url : {"app:/data/missing.txt", "app:/data"}) {
        load({url});
        EXPECT_THAT(outcome(), ElementsAre("ioError"));
        EXPECT_THAT(error, AllOf(HasSubstr(url), Not(HasSubstr(package.string()))));
    }
}

// A FIFO in the package (or a device) is no file of it: it is refused at once, never waited on for a writer.
TEST_F(UrlLoaderTest, WhatIsNoFileInThePackageIsRefusedAtOnce) {
    const Fifo fifo(package / "data/fifo.txt");
    load({"app:/data/fifo.txt"});
    EXPECT_LT(timeOf([&] { EXPECT_THAT(outcome(), ElementsAre("ioError")); }), Fifo::PATIENCE);
    EXPECT_THAT(error, HasSubstr("app:/data/fifo.txt: the file is missing or unreadable"));
}

TEST_F(UrlLoaderTest, APackageWithoutItsListOfDigestsLoadsUncheckedAndSaysSo) {
    std::filesystem::remove(package / "digests");
    load({"app:/data/a.txt"});
    EXPECT_THAT(outcome(), ElementsAre("open", "progress", "complete"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("The package has no list of its files' digests")));
}

// The digest of a.txt covers its byte order mark too. The broken third line lists nothing, so
// c.txt loads unchecked. The change to b.txt keeps its length of 6, so only the digest can tell.
TEST_F(UrlLoaderTest, AFileThatNoLongerMatchesItsDigestIsRefusedAsDamaged) {
    writeFile(package / "data/b.txt", asBytes("intact"));
    // Listed with the digest of "intact"; the line for c.txt is itself damaged.
    writeFile(package / "digests", asBytes(md5Hex("\xEF\xBB\xBFhello") + " data/a.txt\n" + md5Hex("intact") +
                                           " data/b.txt\nnot a digest data/c.txt\n"));
    writeFile(package / "data/c.txt", asBytes("unlisted"));
    for (const char* url : {"app:/data/a.txt", "app:/data/c.txt"}) {
        load({url});
        EXPECT_THAT(outcome(), ElementsAre("open", "progress", "complete")) << url;
    }
    writeFile(package / "data/b.txt", asBytes("intacT"));
    load({"app:/data/b.txt"});
    EXPECT_THAT(outcome(), ElementsAre("ioError"));
    EXPECT_THAT(error, HasSubstr("app:/data/b.txt: the file is damaged"));
}

TEST_F(UrlLoaderTest, ALoadThatIsGivenUpSendsNothingMore) {
    load({"app:/data/a.txt"})->close();
    EXPECT_THAT(outcome(), IsEmpty());

    // The second load replaces the first, whose missing file would have given an ioError. The
    // recording listener was added before the disposing one, so "open" is noted, while progress
    // and complete no longer come.
    const auto loader = load({"app:/missing"});
    loader->load({"app:/data/a.txt"});
    loader->on(LoadEvent::OPEN, owner(), [&] { loader->dispose(); });
    EXPECT_THAT(outcome(), ElementsAre("open"));
}

TEST_F(UrlLoaderTest, ARemoteLoadKeepsItsLoaderUntilItEnds) {
    FakeTransport& transport = FakeTransport::install();
    // Only a weak reference is kept, and the Ref that load() returns dies with this statement: the
    // loader has to stay alive without the test's help, and be let go once the load ends.
    const Weak<UrlLoader> loader = load({"https://example.org/a"});
    advanceFrames(2);
    transport.calls.at(0).progressed({1, 4});
    transport.calls.at(0).finished({404, toBytes("gone")});
    EXPECT_THAT(outcome(), ElementsAre("open", "progress", "404", "ioError"));
    EXPECT_FALSE(loader);

    load({"https://example.org/b"})->close();
    EXPECT_TRUE(transport.calls.at(1).transfer->disposed());
}

TEST_F(UrlLoaderTest, PostsOverARealConnection) {
    setenv("no_proxy", "127.0.0.1", 1);
    OneShotServer server("a=1", "HTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok");
    const auto loader = load({server.url, HttpMethod::Post, "a=1", "text/plain"});
    // A real transfer takes real time, so each round sleeps a millisecond. After 5000 rounds, at
    // least 5 seconds, the test goes on to its checks instead of hanging.
    for (int waited = 0; loader->loading() && waited < 5000; ++waited) {
        advanceFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(server.finish(), AllOf(HasSubstr("POST /log"), HasSubstr("Content-Type: text/plain")));
    EXPECT_THAT(outcome(), AllOf(testing::Contains("201"), testing::Contains("complete")));
    EXPECT_EQ(loader->text(), "ok");
}

TEST_F(UrlLoaderTest, APictureIsKnownByItsBytes) {
    const Pixels picture{1, 1, {1, 2, 3, 255}};
    // The bytes are PNG under the ending of another format, and the picture decodes all the same.
    writeFile(package / "picture.jxr", encodePng(picture));
    const auto loader = load<PictureLoader>({"app:/picture.jxr"});
    EXPECT_THAT(outcome(), ElementsAre("open", "progress", "complete"));
    EXPECT_EQ(loader->pixels(), picture);

    loader->loadBytes(toBytes("no picture"));
    EXPECT_THAT(outcome(), ElementsAre("ioError"));
}

}
}
