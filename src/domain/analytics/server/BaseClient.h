/*
 * Gives the clients of a game server their shared ids, a new loader for each request and one
 * compression setting held in Runtime.
 */
#pragma once

#include "domain/analytics/server/RPCLoader.h"
#include "lumo/context/MobileIds.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline domain {

/// The base of a game server's clients.
class BaseClient : public EventDispatcher {
public:
    static MobileIds::Ids& ids() { return MobileIds::ids(); }
    static void setUploadCompression(bool compress) { Runtime::get<Statics>().uploadCompression = compress; }

    // Read afresh on each call, so setUploadCompression also affects existing clients, except
    // those whose class overrides this.
    virtual bool uploadCompression() const { return Runtime::get<Statics>().uploadCompression; }
    Ref<RPCLoader> createLoader(UrlRequest request) const { return make<RPCLoader>(std::move(request)); }

protected:
    virtual std::map<std::string, std::string> getRequestExtraVariables() const { return {}; }

private:
    struct Statics {
        bool uploadCompression = true;
    };
};

}
