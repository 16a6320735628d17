/*
 * Parses the command line into one Options value and runs the chosen subcommand from a callback
 * inside CLI11's parse(). Each command loads the content or the illustrations afresh, then
 * delivers the package, draws a sheet or prints a list. An exception from that work passes through
 * parse() to the outer handler in main() and gives exit code 1, while a wrong command line gives
 * 2.
 */
#include "pack/MapTable.h"
#include "pack/draw/Codecs.h"
#include "pack/output/ContactSheet.h"
#include "pack/output/Delivery.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fmt/format.h>
#include <unistd.h>

namespace {

using namespace quarrow::pack;

// `subject` serves both the sheet's name and the words of `art`. They cannot clash, as exactly one
// subcommand is accepted.
struct Options {
    std::string content = "content";
    std::string package;
    std::string builtin;
    std::string stamp;
    std::string subject;
    std::string output = "sheet.png";
    ContactSheet::Options sheet;
};

/// One line that counts up on a terminal, and a line for each quarter of a long build elsewhere.
void showProgress(std::size_t done, std::size_t total) {
    // The size test comes before the division, so total / 4 cannot be zero. A build of 200 prints
    // at 50, 100, 150 and 200.
    constexpr std::size_t LONG_BUILD = 100;
    if (isatty(STDOUT_FILENO)) {
        fmt::print("\rMaking content: {}/{}{}", done, total, done == total ? "\n" : "");
    } else if (total >= LONG_BUILD && done % (total / 4) == 0) {
        fmt::print("Making content: {}/{}\n", done, total);
    }
    // The terminal line ends without a newline until the last step, so it could otherwise sit in
    // the buffer unseen.
    std::fflush(stdout);
}

/// Writes the stamp and, beside it, the list of what it depends on in the form that build tools read.
void writeStamp(const std::string& stamp, const std::vector<std::filesystem::path>& watched) {
    const auto escaped = [](const std::string& path) {
        std::string out;
        for (const char character : path) {
            out += character == ' ' ? "\\ " : character == '$' ? "$$" : std::string(1, character);
        }
        return out;
    };
    std::string rule = escaped(stamp) + ":";
    for (const auto& path : watched) {
        rule += " " + escaped(path);
    }
    // The list goes first, so a new stamp does not appear before the dependencies that belong to
    // it.
    writeFile(stamp + ".d", rule + "\n");
    writeFile(stamp, "");
}

void build(const Options& options) {
    const Cache cache;
    const Package package(options.content, cache, mapTable(options.content));
    const std::size_t written = deliver(package, cache, options.package, options.builtin, showProgress);
    // Reached only when deliver() has returned. A failed build throws past this and leaves the old
    // stamp, so the build tool will run it again.
    if (!options.stamp.empty()) {
        writeStamp(options.stamp, package.watched());
    }
    fmt::print("Content: {} file(s) updated\n", written);
}

void sheet(const Options& options) {
    const Cache cache;
    const Package package(options.content, cache, mapTable(options.content));
    // The sheet is drawn and encoded before writeFile() is entered, so a subject that matches
    // nothing throws without touching the output file.
    writeFile(options.output, encodePng(ContactSheet(package, options.subject, options.sheet).draw(cache)));
    fmt::print("{}\n", options.output);
}

void listIllustrations(const Options& options) {
    const Illustrations illustrations;
    for (const std::string& word : split(options.subject, ",")) {
        fmt::print("{}\n", fmt::join(illustrations.matching(word), " "));
    }
}

void listTexts(const Options& options) {
    fmt::print("{}", extractTexts(Sources::load(options.content, Cache(), mapTable(options.content)).declarations));
}

// The callbacks and options keep references to `options`, which must therefore outlive the parse.
// The callbacks run once the arguments are read, so they see the final values.
void describeCommands(CLI::App& app, Options& options) {
    app.require_subcommand(1);
    app.add_option("--content", options.content, "The folder of the sources")->check(CLI::ExistingDirectory);

    auto* command = app.add_subcommand("build", "Bring the package up to date")->callback([&] { build(options); });
    command->add_option("--package", options.package, "The package folder")->required();
    command->add_option("--builtin", options.builtin, "The archive of built-in assets")->required();
    command->add_option("--stamp", options.stamp, "A file to touch on success, with its dependencies in FILE.d");

    command = app.add_subcommand("sheet", "Draw a labelled contact sheet")->callback([&] { sheet(options); });
    command->add_option("name", options.subject, "A pack, a library, a piece of a source's path, or art:WORDS")
        ->required();
    command->add_option("-o,--output", options.output, "The PNG file")->capture_default_str();
    command->add_option("--only", options.sheet.only, "Only the drawings whose name contains this");
    command->add_option("--cell", options.sheet.cell, "Reduce drawings to this size")->check(CLI::PositiveNumber);
    command->add_option("--zoom", options.sheet.zoom, "Enlarge small drawings")->check(CLI::PositiveNumber);

    command = app.add_subcommand("art", "List illustrations by name")->callback([&] { listIllustrations(options); });
    command->add_option("words", options.subject, "Comma-separated pieces of names")->required();

    app.add_subcommand("texts", "Print the drawings' translatable texts")->callback([&] { listTexts(options); });
}

}

int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App app("Compiles Quarrow's content. See docs/content.md.");
        describeCommands(app, options);
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // A request for help also arrives as a ParseError. exit() prints the help or the
            // message, and gives 0 only for the former.
            return app.exit(error) == 0 ? 0 : 2;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
