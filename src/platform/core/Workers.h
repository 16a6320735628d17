#pragma once

#include "platform/core/Callback.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quarrow::inline platform {

/// Runs reading and decoding off the script thread. The work must touch no Object and nothing in the Runtime; its
/// result comes back as a later task of the main loop, and what it throws goes to the uncaught-error handlers.
class Workers {
public:
    enum class Mode {
        Threads,
        /// Work is done on the script thread at the loop's next turn, so that every run is the same.
        Deterministic
    };

    static Workers& instance();

    explicit Workers(Mode mode = Mode::Threads);
    ~Workers();

    /// Keeps the owner of `done` alive until the result has been delivered.
    template <class Work, class Result = std::invoke_result_t<Work>>
    void run(Work work, const std::type_identity_t<Callback<Result>>& done) {
        auto result = std::make_shared<std::optional<Result>>();
        submit([result, work = std::move(work)] { *result = work(); },
               [result, done = done.retained()] { done(std::move(**result)); });
    }

    bool busy() const;
    /// How long the script thread has spent doing the work itself, in Deterministic mode; what a real run does apart.
    double inlineWorkMs() const { return _inlineWorkMs; }
    /// The processor time of that work.
    double inlineWorkCpuMs() const { return _inlineWorkCpuMs; }

    /// For the main loop: what is left to do on the script thread for the work that has finished.
    std::vector<std::function<void()>> takeCompletions();

private:
    struct Pool;

    void submit(std::function<void()> work, std::function<void()> completion);

    std::unique_ptr<Pool> _pool;
    double _inlineWorkMs = 0;
    double _inlineWorkCpuMs = 0;
};

}
