#pragma once

#include "platform/core/Object.h"

#include <string>

namespace quarrow::inline lumo {

class IConfigSource;

/// A configuration that is read once, and whose guarded values may not be asked for until it has been.
class BaseConfig : public Object {
public:
    /// Throws ConfigError the second time. The mobile edition needs no source.
    void init(const IConfigSource& source);
    void init();
    /// As init(), after which any further init() is ignored.
    void overridingInit(const IConfigSource& source);
    bool inited() const { return _inited; }

protected:
    virtual void readConfig(const IConfigSource& source) = 0;

    void checkInit(bool allowAccessInInit = false) const;
    [[noreturn]] static void throwConfigError(std::string message);

    template <class Value>
    const Value& guarded(const Value& value) const {
        checkInit();
        return value;
    }

private:
    bool _inited = false;
    bool _inInit = false;
    bool _ignoreFurtherInit = false;
};

}
