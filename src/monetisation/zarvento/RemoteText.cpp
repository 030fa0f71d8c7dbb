#include "monetisation/zarvento/RemoteText.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace plombix {

namespace {

using Json = nlohmann::json;

// A configuration that spells out every key of every record takes about 150 KB and is three levels deep.
constexpr std::size_t MostBytes = 512 * 1024;
constexpr int MostLevels = 16;

void require(bool holds, const std::string& complaint) {
    if (!holds)
        throw InvalidText(complaint);
}

// Gives an object or null.
Json parseDocument(std::string_view text) {
    require(text.size() <= MostBytes, "the text is too large");
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return nullptr;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        require(depth <= MostLevels, "the text is nested too deeply");
        return true;
    };
    Json document = Json::parse(text, limitDepth, false);
    require(document.is_object() || document.is_null(), "the text is not a JSON object");
    return document;
}

// Gives the object or null under the key, and an empty object when the key is absent.
Json recordAt(const Json& parent, const std::string& key) {
    Json record = parent.value(key, Json::object());
    require(record.is_object() || record.is_null(), key + " is not a record");
    return record;
}

template <class Number> bool fits(const Json& value) {
    if (!value.is_number())
        return false;
    const double number = value.get<double>();
    return number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max() &&
           (std::is_floating_point_v<Number> || std::trunc(number) == number);
}

// An absent key leaves the field as it is.
template <class Field> void read(const Json& record, const std::string& key, Field& field) {
    const auto value = record.find(key);
    if (value == record.end())
        return;
    if constexpr (std::is_same_v<Field, bool>)
        require(value->is_boolean(), key + " is not true or false");
    else if constexpr (std::is_same_v<Field, std::string>)
        require(value->is_string(), key + " is not a text");
    else
        require(fits<Field>(*value), key + " is not a number of the right kind");
    value->get_to(field);
}

AdType readFormat(const Json& parent, const std::string& key) {
    const Json record = recordAt(parent, key);
    AdType format;
    read(record, "Enabled", format.Enabled);
    read(record, "Network", format.Network);
    read(record, "DoubleAds", format.DoubleAds);
    read(record, "Adaptive", format.Adaptive);
    read(record, "Expandable", format.Expandable);
    read(record, "StartFromSession", format.StartFromSession);
    read(record, "ShowOnLaunch", format.ShowOnLaunch);
    read(record, "ShowOnResume", format.ShowOnResume);
    read(record, "LaunchOpenAdSessionNumber", format.LaunchOpenAdSessionNumber);
    read(record, "ResumeOpenAdSessionNumber", format.ResumeOpenAdSessionNumber);
    read(record, "SDKEnableLogs", format.SDKEnableLogs);
    read(record, "SDKDoubleBannerAds", format.SDKDoubleBannerAds);
    read(record, "SDKEnableQualityControl", format.SDKEnableQualityControl);
    read(record, "SDK_adTimerInter", format.SDK_adTimerInter);
    read(record, "SDKEnableFirebaseLogs", format.SDKEnableFirebaseLogs);
    read(record, "SDKmaxWaitToShowOpenAd", format.SDKmaxWaitToShowOpenAd);
    read(record, "UserReviewLevelNo", format.UserReviewLevelNo);
    read(record, "SDKTestMode", format.SDKTestMode);
    read(record, "SDKEnableNoInternetCheck", format.SDKEnableNoInternetCheck);
    read(record, "SDKEnableInAppReview", format.SDKEnableInAppReview);
    read(record, "LogAdRequests", format.LogAdRequests);
    read(record, "LogBannerAdData", format.LogBannerAdData);
    read(record, "SDKEnableAdBreak", format.SDKEnableAdBreak);
    read(record, "SDKAdBreakTimer", format.SDKAdBreakTimer);
    read(record, "byPassCutomRateUsDialog", format.byPassCutomRateUsDialog);
    read(record, "SDKEnableForceUpdate", format.SDKEnableForceUpdate);
    read(record, "SDKAdsCounterForTracking", format.SDKAdsCounterForTracking);
    read(record, "LogAFExtraEvents", format.LogAFExtraEvents);
    return format;
}

Root::Record readRecord(const Json& document, const std::string& key) {
    const Json record = recordAt(document, key);
    if (record.is_null())
        return {};
    Placeholder placeholder{.Name = {},
                            .Inter = readFormat(record, "Inter"),
                            .RV = readFormat(record, "RV"),
                            .SimpleBanner = readFormat(record, "SimpleBanner"),
                            .MedRect = readFormat(record, "MedRect"),
                            .OpenAd = readFormat(record, "OpenAd"),
                            .RVInter = readFormat(record, "RVInter"),
                            .Config = readFormat(record, "Config")};
    if (!record.value("Name", Json()).is_null())
        read(record, "Name", placeholder.Name);
    return placeholder;
}

// A placement is of no use without its interstitial settings.
Root::Record readPlacement(const Json& document, const std::string& key) {
    Root::Record placement = readRecord(document, key);
    return placement && recordAt(recordAt(document, key), "Inter").is_null() ? std::nullopt : placement;
}

} // namespace

std::optional<Root> parsePlacements(std::string_view text) {
    const Json document = parseDocument(text);
    if (document.is_null())
        return {};
    Root root;
    for (std::size_t i = 0; i < PlaceholderNames.size(); ++i)
        root.placements[i] = readPlacement(document, PlaceholderNames[i]);
    root.BannerAds = readRecord(document, "BannerAds");
    root.OpenAds = readRecord(document, "OpenAds");
    root.RVInters = readRecord(document, "RVInters");
    root.Configs = readRecord(document, "Configs");
    return root;
}

std::optional<RootObject> parseThresholds(std::string_view text) {
    const Json document = parseDocument(text);
    if (!document.contains("ltvjson") || recordAt(document, "ltvjson").is_null())
        return {};
    const Json& record = document["ltvjson"];
    LTVData data;
    read(record, "AdLTV_OneDay_Top10Percent", data.AdLTV_OneDay_Top10Percent);
    read(record, "AdLTV_OneDay_Top20Percent", data.AdLTV_OneDay_Top20Percent);
    read(record, "AdLTV_OneDay_Top30Percent", data.AdLTV_OneDay_Top30Percent);
    read(record, "AdLTV_OneDay_Top40Percent", data.AdLTV_OneDay_Top40Percent);
    read(record, "AdLTV_OneDay_Top50Percent", data.AdLTV_OneDay_Top50Percent);
    return RootObject{data};
}

} // namespace plombix
