/*
 * Turns JSON text into placement records or revenue thresholds. parseDocument bounds and parses
 * the text, recordAt steps down into nested objects, and read checks each value's type before
 * copying it over a default. A fault throws InvalidText, for a wrong value with its path, so
 * callers get a complete result or none. Blank text and a JSON null are no fault and give an empty
 * optional.
 */
#include "monetisation/zarvento/RemoteText.h"

#include "engine/DataFile.h"

#include <cmath>
#include <limits>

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
    // Tested before parsing, so an oversized text costs no more than this comparison.
    require(text.size() <= MostBytes, "the text is too large");
    // The parser would reject a blank text as malformed; here it counts as no document.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return nullptr;
    // Keeps each value it is shown. Its purpose is to throw while parsing is under way, before
    // deeper levels are built.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        require(depth <= MostLevels, "the text is nested too deeply");
        return true;
    };
    Json document;
    try {
        document = Json::parse(text, limitDepth);
    } catch (const Json::parse_error& error) {
        throw InvalidText(plainly(error));
    } catch (const Json::out_of_range& error) { // a number too large for any type
        // The path starts with a slash, which is removed to match the form that pathOf gives.
        std::string place = faultPlace(text).to_string();
        throw InvalidText(place.erase(0, 1) + ": " + plainly(error));
    }
    require(document.is_object() || document.is_null(), "the text is not a JSON object");
    return document;
}

// Places in the text are written as paths: "Configs/Config/SDK_adTimerInter".
std::string pathOf(const std::string& parent, const std::string& key) {
    // The top level has an empty parent, so "Configs" gets no leading slash.
    return parent.empty() ? key : parent + "/" + key;
}

// Gives the object or null under the key, and an empty object when the key is absent.
Json recordAt(const Json& parent, const std::string& where, const std::string& key) {
    // The parent must be an object, because value() throws a different error on null. Callers
    // therefore rule out null before they step down.
    Json record = parent.value(key, Json::object());
    require(record.is_object() || record.is_null(), pathOf(where, key) + " is not a record");
    return record;
}

// Compares as double, so that a value out of range is seen before it is converted. For an int, 30
// and 30.0 pass, while 30.5 and 3000000000 do not.
template <class Number> bool fits(const Json& value) {
    if (!value.is_number())
        return false;
    const double number = value.get<double>();
    return number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max() &&
           (std::is_floating_point_v<Number> || std::trunc(number) == number);
}

// An absent key leaves the field as it is.
template <class Field> void read(const Json& record, const std::string& where, const std::string& key, Field& field) {
    const auto value = record.find(key);
    if (value == record.end())
        return;
    const std::string place = pathOf(where, key);
    // A null value fails each of these checks: leaving the key out is the way to keep a default.
    if constexpr (std::is_same_v<Field, bool>)
        require(value->is_boolean(), place + " is not true or false");
    else if constexpr (std::is_same_v<Field, std::string>)
        require(value->is_string(), place + " is not a text");
    else
        require(fits<Field>(*value), place + " is not a number of the right kind");
    // Without the check above, get_to would turn 30.5 into 30 for an int field without complaint.
    value->get_to(field);
}

// An absent format and a null one both give the defaults, since find() on null finds nothing. A
// field added to AdType needs a line here, or the text cannot set it.
AdType readFormat(const Json& parent, const std::string& parentKey, const std::string& key) {
    const Json record = recordAt(parent, parentKey, key);
    const std::string where = pathOf(parentKey, key);
    AdType format;
    read(record, where, "Enabled", format.Enabled);
    read(record, where, "Network", format.Network);
    read(record, where, "DoubleAds", format.DoubleAds);
    read(record, where, "Adaptive", format.Adaptive);
    read(record, where, "Expandable", format.Expandable);
    read(record, where, "StartFromSession", format.StartFromSession);
    read(record, where, "ShowOnLaunch", format.ShowOnLaunch);
    read(record, where, "ShowOnResume", format.ShowOnResume);
    read(record, where, "LaunchOpenAdSessionNumber", format.LaunchOpenAdSessionNumber);
    read(record, where, "ResumeOpenAdSessionNumber", format.ResumeOpenAdSessionNumber);
    read(record, where, "SDKEnableLogs", format.SDKEnableLogs);
    read(record, where, "SDKDoubleBannerAds", format.SDKDoubleBannerAds);
    read(record, where, "SDKEnableQualityControl", format.SDKEnableQualityControl);
    read(record, where, "SDK_adTimerInter", format.SDK_adTimerInter);
    read(record, where, "SDKEnableFirebaseLogs", format.SDKEnableFirebaseLogs);
    read(record, where, "SDKmaxWaitToShowOpenAd", format.SDKmaxWaitToShowOpenAd);
    read(record, where, "UserReviewLevelNo", format.UserReviewLevelNo);
    read(record, where, "SDKTestMode", format.SDKTestMode);
    read(record, where, "SDKEnableNoInternetCheck", format.SDKEnableNoInternetCheck);
    read(record, where, "SDKEnableInAppReview", format.SDKEnableInAppReview);
    read(record, where, "LogAdRequests", format.LogAdRequests);
    read(record, where, "LogBannerAdData", format.LogBannerAdData);
    read(record, where, "SDKEnableAdBreak", format.SDKEnableAdBreak);
    read(record, where, "SDKAdBreakTimer", format.SDKAdBreakTimer);
    read(record, where, "byPassCutomRateUsDialog", format.byPassCutomRateUsDialog);
    read(record, where, "SDKEnableForceUpdate", format.SDKEnableForceUpdate);
    read(record, where, "SDKAdsCounterForTracking", format.SDKAdsCounterForTracking);
    read(record, where, "LogAFExtraEvents", format.LogAFExtraEvents);
    return format;
}

// An absent key gives a record full of defaults, and a null one gives no record.
Root::Record readRecord(const Json& document, const std::string& key) {
    const Json record = recordAt(document, "", key);
    if (record.is_null())
        return {};
    Placeholder placeholder{.Name = {},
                            .Inter = readFormat(record, key, "Inter"),
                            .RV = readFormat(record, key, "RV"),
                            .SimpleBanner = readFormat(record, key, "SimpleBanner"),
                            .MedRect = readFormat(record, key, "MedRect"),
                            .OpenAd = readFormat(record, key, "OpenAd"),
                            .RVInter = readFormat(record, key, "RVInter"),
                            .Config = readFormat(record, key, "Config")};
    // A null name is accepted and stays empty; read alone would reject it.
    if (!record.value("Name", Json()).is_null())
        read(record, key, "Name", placeholder.Name);
    return placeholder;
}

// A placement is of no use without its interstitial settings.
Root::Record readPlacement(const Json& document, const std::string& key) {
    Root::Record placement = readRecord(document, key);
    // "Shop": {"Inter": null} gives no placement, while "Shop": {} gives one with default
    // settings. The test of placement comes first because the inner recordAt must not be given a
    // null record.
    return placement && recordAt(recordAt(document, "", key), key, "Inter").is_null() ? std::nullopt : placement;
}

} // namespace

std::optional<Root> parsePlacements(std::string_view text) {
    const Json document = parseDocument(text);
    if (document.is_null())
        return {};
    Root root;
    // The position in PlaceholderNames becomes the index that getPlceHolderObj computes from the
    // enumeration, so both must keep the same order. Keys that are not asked for are ignored.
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
    // The key's presence is tested by itself, since recordAt answers an absent key with an empty
    // object, which would pass for thresholds of 0. A null document contains nothing and stops
    // here too.
    if (!document.contains("ltvjson") || recordAt(document, "", "ltvjson").is_null())
        return {};
    const Json& record = document["ltvjson"];
    LTVData data;
    // Thresholds that the record leaves out stay 0.
    read(record, "ltvjson", "AdLTV_OneDay_Top10Percent", data.AdLTV_OneDay_Top10Percent);
    read(record, "ltvjson", "AdLTV_OneDay_Top20Percent", data.AdLTV_OneDay_Top20Percent);
    read(record, "ltvjson", "AdLTV_OneDay_Top30Percent", data.AdLTV_OneDay_Top30Percent);
    read(record, "ltvjson", "AdLTV_OneDay_Top40Percent", data.AdLTV_OneDay_Top40Percent);
    read(record, "ltvjson", "AdLTV_OneDay_Top50Percent", data.AdLTV_OneDay_Top50Percent);
    return RootObject{data};
}

} // namespace plombix
