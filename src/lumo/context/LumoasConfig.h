#pragma once

#include "lumo/context/BaseConfig.h"
#include "platform/core/Runtime.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

namespace quarrow::inline lumo {

class ABTestInfo;

/// The framework's configuration, as the web edition reads it from its launch parameters. A text that is not
/// configured is empty.
///
/// This class and its subclasses share one instance: the first instance() to be called decides its class.
class LumoasConfig : public BaseConfig {
public:
    static LumoasConfig& instance() { return shared<LumoasConfig>(); }

    // The addresses of folders end with a separator.
    const std::string& localesUrl() const { return guarded(_localesUrl); }
    const std::string& syncDataUrl() const { return guarded(_syncDataUrl); }
    const std::string& imagesURL() const { return guarded(_imagesURL); }
    virtual std::string localizedImagesURL() const { return guarded(_localizedImagesURL); }
    virtual std::string localizedCanvasImagesURL() const { return guarded(_localizedCanvasImagesURL); }
    const std::string& marketingEventmbUrl() const { return guarded(_marketingEventmbUrl); }
    const std::string& itemsUrl() const { return _itemsUrl; }
    const std::string& engineUrl() const { return _engineUrl; }

    virtual std::string lang() const { return guarded(_lang); }
    const std::string& oauthToken() const { return guarded(_oauthToken); }
    const std::string& signedRequest() const { return _signedRequest; }
    const std::string& userID() const { return guarded(_userID); }
    std::uint32_t bookID() const { return guarded(_bookID); }
    const std::string& browser() const { return _browser; }
    /// 0 for a player who has had no session before.
    int sessionId() const { return _sessionId; }
    bool runnigFromEngine() const { return _runnigFromEngine; }
    bool isNotification() const { return _fbSource == "notification"; }
    /// Seconds since the epoch; NaN when unknown. Only the web edition's launch parameters give it.
    double lastVisit() const { return _lastVisit; }
    void setLastVisit(double epochSeconds) { _lastVisit = epochSeconds; }
    bool fbPayerPromotion() const { return _fbPayerPromotion; }
    virtual bool isCheatEnabled() const { return false; }

    bool userCurrencyAvailable() const { return !_isoCode.empty(); }
    /// In lower case.
    const std::string& isoCode() const { return _isoCode; }
    /// The factor from US dollars to the user's currency.
    double exchangeInverse() const { return _exchangeInverse; }
    /// The decimal places of displayed prices.
    int currencyOffset() const { return _currencyOffset; }
    const std::string& currencySymbol() const { return _currencySymbol; }

    /// Empty for a test that the player is not in.
    virtual Ref<ABTestInfo> getABTestInfo(std::string_view name) const;
    virtual std::vector<std::string> allABTestNames() const;
    /// These two answer with the default letter for a test that the player is not in.
    Ref<ABTestInfo> getSafeABTestInfo(std::string_view name) const;
    std::string getABTestCondition(std::string_view name) const;

protected:
    friend Maker;
    LumoasConfig() = default;

    /// Throws std::bad_cast when an earlier call has made the instance of a class that is not a Config.
    template <class Config>
    static Config& shared() {
        return dynamic_cast<Config&>(Runtime::get<LumoasConfig, Config>());
    }

    void readConfig(const IConfigSource& source) override;

    std::string _localesUrl;
    std::string _imagesURL;
    std::string _itemsUrl;
    int _currencyOffset = 100;
    std::map<std::string, std::string, std::less<>> _urlParams;

private:
    void readCurrency(const IConfigSource& source);

    std::string _syncDataUrl;
    std::string _localizedImagesURL;
    std::string _localizedCanvasImagesURL;
    std::string _marketingEventmbUrl;
    std::string _engineUrl;
    std::string _lang;
    std::string _oauthToken;
    std::string _signedRequest;
    std::string _userID;
    std::string _browser;
    int _sessionId = 0;
    std::string _fbSource;
    std::string _isoCode;
    std::string _currencySymbol;
    std::uint32_t _bookID = 0;
    double _lastVisit = std::numeric_limits<double>::quiet_NaN();
    double _exchangeInverse = 1;
    bool _runnigFromEngine = false;
    bool _fbPayerPromotion = false;
    std::vector<Ref<ABTestInfo>> _abTests;
};

}
