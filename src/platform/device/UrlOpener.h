#pragma once

#include <string>
#include <vector>

namespace quarrow::inline platform {

/// Opens web pages outside the game. By itself it only keeps a list of them; the host installs a DesktopUrlOpener.
class UrlOpener {
public:
    static UrlOpener& instance();

    virtual ~UrlOpener() = default;

    /// False for anything but an http or https address, which includes the empty one, and when it cannot be opened.
    bool open(const std::string& url);

    const std::vector<std::string>& opened() const { return _opened; }

private:
    virtual bool launch(const std::string& /*url*/) { return true; }

    std::vector<std::string> _opened;
};

/// Hands the address to the desktop's opener as its one argument, with no shell in between.
class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

private:
    bool launch(const std::string& url) override;

    std::string _program;
};

}
