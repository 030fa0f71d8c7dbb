/*
 * Turns configuration text into _root and answers lookups with pointers into it. Each accepted
 * text is also walked to note which networks it needs, and the notes add up over the run. The
 * shipped text applies its component settings itself; after a remote text has been taken over,
 * applyConfigs has to be called separately. Replacing _root ends the life of the pointers handed
 * out before.
 */
#include "monetisation/zarvento/PlaceholderReader.h"

#include "monetisation/zarvento/RemoteText.h"
#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"
#include "monetisation/zarvento/modules/GooglePlayReviewManager.h"

namespace plombix {

namespace {

// A remote text of 49 bytes or fewer counts as none given: it is ignored without an error.
constexpr std::size_t ShortestRemoteText = 50;

const Placeholder* present(const Root::Record& record) {
    return record ? &*record : nullptr;
}

// Placements come in the order of the enumeration, then the four special records. TraverseRoot
// stops at the first double advert, so this order decides which networks get noted.
std::vector<const Placeholder*> recordsInOrder(const Root& root) {
    std::vector<const Placeholder*> records;
    for (const Root::Record& record : root.placements)
        records.push_back(present(record));
    for (const Root::Record* record : {&root.BannerAds, &root.OpenAds, &root.RVInters, &root.Configs})
        records.push_back(present(*record));
    // Missing records were added as null and are dropped here, so callers can dereference each
    // entry.
    std::erase(records, nullptr);
    return records;
}

} // namespace

PlaceholderReader& PlaceholderReader::Instance() {
    static PerRun<PlaceholderReader> _instance;
    return *_instance;
}

std::string PlaceholderReader::shippedText() {
    return readData(toText(jsonFileName, ".json"));
}

// Parses and drops the result, so the configuration in force stays as it is. getfromFile meets the
// same faults by logging them and going on.
void PlaceholderReader::checkShippedText() {
    const std::string fileName = toText(jsonFileName, ".json");
    try {
        if (!parsePlacements(shippedText()))
            throw EngineError(fileName, ": it is empty");
    } catch (const InvalidText& failure) {
        throw EngineError(fileName, ": ", failure.what());
    }
}

// The shipped text is the game's own, so any fault in it is a defect, named by its file.
void PlaceholderReader::getfromFile() {
    const std::string fileName = toText(jsonFileName, ".json");
    try {
        // A parse that throws leaves _root as it was, whereas an empty text clears it.
        _root = parsePlacements(shippedText());
    } catch (const InvalidText& failure) {
        logError(fileName, ": ", failure.what());
        return;
    }
    if (!_root) {
        logError(fileName, ": it is empty, so no advert has a place");
        return;
    }
    TraverseRoot(_root);
    applyConfigs();
}

// True also covers a text too short to be a configuration. One that parses to nothing, such as
// null padded with blanks, empties _root and brings the shipped configuration back.
bool PlaceholderReader::setRemoteJson(const std::string& jsonStrVal) {
    if (jsonStrVal.size() < ShortestRemoteText)
        return true;
    // The parser throws before the assignment happens, so a faulty text leaves the old _root in
    // force.
    if (!attempt("The remote placement configuration is not valid: ", [&] { _root = parsePlacements(jsonStrVal); }))
        return false;
    if (_root)
        TraverseRoot(_root);
    else
        getfromFile();
    return true;
}

void PlaceholderReader::TraverseRoot(const std::optional<Root>& root) {
    if (!root) {
        logError("Root is null");
        return;
    }
    // If Menu, the second record, asks for double adverts, just the networks of Default are noted:
    // neither those of Menu nor those of later records count.
    for (const Placeholder* record : recordsInOrder(*root)) {
        // Configurations in the field may rely on the walk ending here.
        if (record->Inter.DoubleAds || record->Inter.Network == AdType::SecondMediatedUnit) {
            DoubleAdsEnabled = true;
            return;
        }
        noteNetworks(*record);
    }
}

// Looks at Network alone, so a disabled format counts too. Network 0 sets no flag here, although
// usesDirectNetwork puts it on the mediating side. Inter 1 and RV 2 with both banners at 0 set
// isMaxEnabled, areInterMax, isAdmobEnabled and areRewardedAdmob.
void PlaceholderReader::noteNetworks(const Placeholder& record) {
    const auto mediated = [](const AdType& format) { return format.Network == AdType::Mediating; };
    const bool bannersMediated = mediated(record.SimpleBanner) || mediated(record.MedRect);
    const bool bannersDirect = record.SimpleBanner.usesDirectNetwork() || record.MedRect.usesDirectNetwork();

    isMaxEnabled |= mediated(record.Inter) || mediated(record.RV) || bannersMediated;
    isAdmobEnabled |= record.Inter.usesDirectNetwork() || record.RV.usesDirectNetwork() || bannersDirect;
    areInterAdmob |= record.Inter.usesDirectNetwork();
    areInterMax |= mediated(record.Inter);
    areRewardedAdmob |= record.RV.usesDirectNetwork();
    areRewardedMax |= mediated(record.RV);
    areBannerMax |= bannersMediated;
    // Within one record the mediating network wins: SimpleBanner 1 with MedRect 2 sets
    // areBannerMax alone. Two records that differ can still set both banner flags.
    areBannerAdmob |= bannersDirect && !bannersMediated;
}

void PlaceholderReader::applyConfigs() const {
    const Placeholder* record = getPlceHolderObj(ConfigName);
    const Ref<Zarvento> component = Zarvento::Instance();
    const Ref<GooglePlayReviewManager> review = GooglePlayReviewManager::Instance();
    // All or nothing: if the record or either object is missing, no setting is copied. A Configs
    // key absent from the text still yields a record, so its defaults are applied; one given as
    // null does not.
    if (!record || !component || !review)
        return;
    const AdType& config = record->Config;
    component->EnableLogs = config.SDKEnableLogs;
    component->DoubleBannerAds = config.SDKDoubleBannerAds;
    component->EnableQualityControl = config.SDKEnableQualityControl;
    component->adTimerInter = config.SDK_adTimerInter;
    component->enableFirebaseLogs = config.SDKEnableFirebaseLogs;
    component->maxWaitToShowOpenAd = static_cast<float>(config.SDKmaxWaitToShowOpenAd);
    component->UserReviewLevelNo = config.UserReviewLevelNo;
    component->isTestModeEnabled = config.SDKTestMode;
    component->EnableNoInternetCheck = config.SDKEnableNoInternetCheck;
    review->EnableInAppReview = config.SDKEnableInAppReview;
    component->LogAFExtraEvents = config.LogAFExtraEvents;
    analytics().logAdRequests = config.LogAdRequests;
    analytics().logBannerAdData = config.LogBannerAdData;
    component->EnableAdBreak = config.SDKEnableAdBreak;
    component->AdBreakTimer = config.SDKAdBreakTimer;
    component->byPassCutomRateUsDialog = config.byPassCutomRateUsDialog;
    component->EnableForceUpdate = config.SDKEnableForceUpdate;
}

// A missing placement falls back to Default, the first record, and so does a value outside the
// enumeration, though without the log line. The result is null when Default is missing as well.
const Placeholder* PlaceholderReader::getPlceHolderObj(Placeholders placement) const {
    if (!_root)
        return nullptr;
    const auto index = static_cast<std::size_t>(placement);
    if (index < _root->placements.size()) {
        if (const Placeholder* record = present(_root->placements[index]))
            return record;
        componentLog("There is an issue with yout Ads JSON please verify it if it contains all the placeholders. "
                     "Meanwhile returning Default Placeholder: Exception is " +
                     nameOf(placement) + " is missing");
    }
    return present(_root->placements.front());
}

// Both banner names lead to the same record. Unlike the lookup by placement, this has no fallback:
// an unknown name or a missing record gives null.
const Placeholder* PlaceholderReader::getPlceHolderObj(const std::string& name) const {
    if (!_root)
        return nullptr;
    if (name == SimpleBannerPlaceHolder || name == MrectPlaceHolder)
        return present(_root->BannerAds);
    if (name == OpenAdPlaceHolder)
        return present(_root->OpenAds);
    if (name == RVInterPlaceholder)
        return present(_root->RVInters);
    return name == ConfigName ? present(_root->Configs) : nullptr;
}

// Returns a copy, which stays valid after the configuration is replaced.
AdType PlaceholderReader::formatOf(const std::string& name, AdType Placeholder::*format) const {
    const Placeholder* record = getPlceHolderObj(name);
    return record ? record->*format : AdType{};
}

} // namespace plombix
