#include "drive/Protocol.h"
#include "platform/core/Json.h"
#include "platform/core/ProcessGuards.h"
#include "platform/core/Strings.h"
#include "platform/host/CommandLine.h"
#include "platform/host/Host.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    using namespace quarrow;
    guardTheProcess();

    setenv("TZ", "UTC", 1);
    DriverOptions options = Driver::defaults();
    CommandLine commandLine("quarrow-drive", options.game);
    commandLine.addNumber("--epoch", options.epochSeconds, "The date at the launch, in seconds since the epoch");
    commandLine.addNumber("--seed", options.seed, "The seed of all random draws");
    if (const auto exit = commandLine.parse({argv + 1, argv + argc})) {
        return exit->print();
    }
    options.game = commandLine.options();
    // The game learns before it starts whether its address space holds it, and so does its driver, which runs it
    // under the same limits.
    if (const std::optional<std::string> lack = lackOfAddressSpace()) {
        std::cerr << "quarrow-drive: the game cannot start: " << *lack << '\n';
        return 1;
    }

    try {
        Driver driver(options);
        // A kill that the driver carries out on itself is told on the line that its command would have answered on.
        driver.onKill([](const KillNotice& kill) {
            std::cout << json::write({{"killed", {{"ms", kill.clockMs}, {"by", kill.cause}}}}) << std::endl;
        });
        for (std::string line; std::getline(std::cin, line) && trimmed(line) != "quit";) {
            std::cout << answer(driver, line) << std::endl;
        }
        if (std::cin) {
            std::cout << answer(driver, "quit") << std::endl;
        }
        driver.quit();
        // What went wrong since the last "log", the close included, is told where a caller that reads no more
        // answers still sees it.
        for (const std::string& problem : driver.takeJournal().problems()) {
            std::cerr << "quarrow-drive: " << problem << '\n';
        }
        return driver.exitStatus();
    } catch (const std::exception& obstacle) {
        std::cerr << "quarrow-drive: " << obstacle.what() << '\n';
        return 1;
    }
}
