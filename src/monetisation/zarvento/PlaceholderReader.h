#pragma once

#include "monetisation/zarvento/PlacementRecords.h"

namespace plombix {

// Holds the placement configuration in force: the shipped one, until remote configuration replaces it.
class PlaceholderReader {
public:
    static PlaceholderReader& Instance();

    static constexpr const char* jsonFileName = "AdsConfig";
    static constexpr const char* SimpleBannerPlaceHolder = "BannerAds";
    static constexpr const char* MrectPlaceHolder = "Mrect";
    static constexpr const char* OpenAdPlaceHolder = "OpenAds";
    static constexpr const char* RVInterPlaceholder = "RVInters";
    static constexpr const char* ConfigName = "Configs";

    // What any configuration of this run has asked for. These are never cleared.
    bool DoubleAdsEnabled = false;
    bool isMaxEnabled = false;
    bool isAdmobEnabled = false;
    bool areRewardedAdmob = false;
    bool areRewardedMax = false;
    bool areInterAdmob = false;
    bool areInterMax = false;
    bool areBannerAdmob = false;
    bool areBannerMax = false;

    static std::string shippedText();
    // Throws an EngineError, named by the file, when the shipped text is not a configuration.
    static void checkShippedText();
    void getfromFile();
    // False for a text that is not valid, which changes nothing.
    bool setRemoteJson(const std::string& jsonStrVal);
    void TraverseRoot(const std::optional<Root>& root);
    // Copies the component-wide settings to the objects that use them.
    void applyConfigs() const;

    // The answers hold until the configuration is replaced.
    const Placeholder* getPlceHolderObj(Placeholders placement) const;
    const Placeholder* getPlceHolderObj(const std::string& name) const;

    // One format of a special record; its defaults when the record is missing.
    AdType openAdSettings() const { return formatOf(OpenAdPlaceHolder, &Placeholder::OpenAd); }
    AdType rewardedInterstitialSettings() const { return formatOf(RVInterPlaceholder, &Placeholder::RVInter); }

private:
    AdType formatOf(const std::string& name, AdType Placeholder::*format) const;
    void noteNetworks(const Placeholder& record);

    std::optional<Root> _root;
};

inline PlaceholderReader& configuration() {
    return PlaceholderReader::Instance();
}

} // namespace plombix
