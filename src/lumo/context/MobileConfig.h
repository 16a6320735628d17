#pragma once

#include "lumo/context/TamselConfig.h"
#include "platform/core/Callback.h"

namespace quarrow::inline lumo {

class MobileABTestDefs;

/// The values that the mobile edition is built with. The launch options can turn the three switches on.
struct MobileConfigData {
    static constexpr std::string_view displayName = "Quarrow";
    static constexpr bool showAdminPanel = false;
    static constexpr bool showErrorsPanel = false;
    static constexpr bool fakeBuyController = false;
    static constexpr std::uint32_t protocolVersion = 1;
    static constexpr bool useApkExpansion = false;
    static constexpr bool enableFb = true;
    static constexpr std::string_view environment = "production";
};

/// The mobile edition: every file lies in the application directory, and no launch parameter is read.
class MobileConfig : public TamselConfig {
public:
    static MobileConfig& instance() { return shared<MobileConfig>(); }

    std::string localizedImagesURL() const override;
    std::string localizedCanvasImagesURL() const override;
    std::string lang() const override;
    bool isCanvas() const override { return false; }
    bool isMobile() const override { return true; }
    bool isCheatEnabled() const override { return showAdminPanel(); }
    bool showErrorsPanel() const override;
    std::optional<std::uint32_t> stepLanding() const override;
    Ref<ABTestInfo> getABTestInfo(std::string_view name) const override;
    std::vector<std::string> allABTestNames() const override;

    void triggerMemoryError() override;
    /// Plugs in what shows the storage popup. A failure from before this call is passed on at once.
    void setMemoryErrorHandler(const Callback<>& handler);

    std::string appId() const;
    bool showAdminPanel() const;
    bool fakeBuyController() const;
    std::uint32_t version() const { return MobileConfigData::protocolVersion; }
    bool useApkExpansion() const { return MobileConfigData::useApkExpansion; }
    std::string_view environment() const { return MobileConfigData::environment; }

    /// The link of the latest invocation; empty when it had none.
    void setArgumentsFbUrl(std::string link) { _argumentsFbUrl = std::move(link); }

    /// The developer tools' own A/B assignment.
    Ref<MobileABTestDefs> cheatPool;

protected:
    friend Maker;
    MobileConfig() = default;

    void readConfig(const IConfigSource& source) override;

private:
    std::string _argumentsFbUrl;
    Callback<> _memoryErrorHandler;
    bool _memoryErrorPending = false;
};

/// The class of the running configuration: the mobile edition with this installation's A/B letters.
class MobileAbTestableConfig final : public MobileConfig {
public:
    static MobileAbTestableConfig& instance() { return shared<MobileAbTestableConfig>(); }

    /// Computes the letters; MobileIds has to be initialised.
    void initMobileABTest();

    Ref<ABTestInfo> getABTestInfo(std::string_view name) const override;
    std::vector<std::string> allABTestNames() const override;

private:
    friend Maker;
    MobileAbTestableConfig();

    Ref<MobileABTestDefs> _assignment;
};

}
