/*
 * Resets every game-state manager in one sequence and keeps the login flag, the asset hash in use,
 * the refund balance and the server time. Its state sits in two static records, one for the login
 * and one for the refund data, reached through small accessor functions. A login fetches the user
 * data, may create the user and fetch again, and only then raises the flag. The asset hash comes
 * either from a server answer, which is also saved, or at the title from the built-in file, the
 * save and the cached manifests. Hooks set from outside supply the hash history, the cache test
 * and the tutorial check.
 */
#include "tarsk/data/managers/MngLoginData.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "fenlow/time/GameTime.h"
#include "system/Statics.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngExchangeItemData.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/managers/MngPresentBoxData.h"
#include "tarsk/data/managers/MngShopItemData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngStoryData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/MngFunctionLockData.h"
#include "tarsk/data/managers/MngMovieData.h"
#include "tarsk/data/managers/MngSubscriptionData.h"
#include "tarsk/data/managers/MngCharacterData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/data/managers/MngGroupData.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/managers/MngPresetData.h"
#include "tarsk/data/managers/MngStampData.h"
#include "tarsk/data/managers/MngTitleData.h"
#include "tarsk/data/model/MembershipData.h"
#include "tarsk/records/recv/RecvAssetHashGetR.h"
#include "tarsk/records/recv/RecvDummyLoginR.h"
#include "tarsk/records/recv/RecvRefundBalanceR.h"
#include "tarsk/records/recv/RecvStartR.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/LoaderConst.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/TransportPorts.h"
#include "tarsk/system/TarskUtils.h"

namespace Tarsk {
namespace {

struct LoginState {
  bool m_isLogin = false;
  std::string AssetHash;
  std::shared_ptr<const IServerConfig> m_config;
  MngLoginData::AssetHashHistorySource history;
  MngLoginData::ManifestCacheCheck manifestCached;
  std::function<bool()> tutorialReLogin;
  System::Event<> initialized;
};
// The static is built on first call, so code running during static initialisation of another
// source file can already use it.
LoginState& L() {
  static LoginState s;
  return s;
}

struct PaybackState {
  MngPaybackData::Codes codes;
  bool acquired = false;
};
PaybackState& P() {
  static PaybackState s;
  return s;
}

// Replaces both records whole, so the configuration, the hash, the installed hooks and the
// subscribers of OnInitialized go too. Init is milder: of the login record it clears only the
// flag.
System::StaticReset s_mngLoginDataReset([] {
  L() = LoginState{};
  P() = PaybackState{};
});

// The answer's hash becomes the one in use and the one last used.
void TakeAssetHash(const std::optional<std::string>& hash) {
  // An answer without a hash stores an empty one. LoadAssetHash then no longer returns early and,
  // finding no last used hash either, takes the built-in one.
  MngLoginData::SetAssetHash(hash.value_or(std::string()));
  MngLoginData::SaveAssetHash();
}

std::string Trimmed(std::string text) {
  // The parameter is an unsigned char because std::isspace is undefined for negative values, which
  // a plain char may hold.
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
  // base() points just past the last non-blank character, so "aaaa\n" loses only the line end.
  // Text of blanks alone is already empty here and the erased range is empty.
  text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
  return text;
}

}  // namespace

void MngLoginData::Init() {
  L().m_isLogin = false;
  // The managers' resets in their fixed order (also their construction and subscription
  // order). The album's and the character chat's managers and the tutorial controller live
  // above this floor and reset through OnInitialized, raised after these, in the order they
  // subscribed to it.
  MngCardData::Init();
  MngCurrencyData::Init();
  MngDeckData::Init();
  MngEventData::Init();
  MngExchangeItemData::Init();
  MngFriendData::Init();
  MngGachaData::Init();
  MngGroupData::Init();
  MngHomeData::Init();
  MngItemData::Init();
  MngLiveData::Init();
  MngMissionData::Init();
  MngMusicData::Init();
  MngPresentBoxData::Init();
  MngShopItemData::Init();
  MngStampData::Init();
  MngStaminaData::Init();
  MngStoryData::Init();
  MngTitleData::Init();
  MngUserData::Init();
  MngFunctionLockData::Init();
  MngCharacterData::Init();
  MngMovieData::Init();
  MngPresetData::Init();
  MngSubscriptionData::Init();
  // The refund data belongs to the same reset, so codes fetched before it do not outlive it.
  MngPaybackData::Init();
  L().initialized.Call();
}

System::Event<>& MngLoginData::OnInitialized() { return L().initialized; }

// These managers keep the relative order they have in Init.
void MngLoginData::CreateWithMst() {
  MngEventData::CreateWithMst();
  MngExchangeItemData::CreateWithMst();
  MngGachaData::CreateWithMst();
  MngLiveData::CreateWithMst();
  MngMusicData::CreateWithMst();
  MngShopItemData::CreateWithMst();
  MngStoryData::CreateWithMst();
  MngCharacterData::CreateWithMst();
}

bool MngLoginData::IsLogin() { return L().m_isLogin; }
void MngLoginData::SetLogin(bool isLogin) { L().m_isLogin = isLogin; }
// Drops the flag only: no request is sent and no manager is cleared. The next SendLogin asks for
// the user data again.
void MngLoginData::Logout() { L().m_isLogin = false; }

// Setting null makes the next ServerConfig() call fall back to ServerConfig::Get.
void MngLoginData::SetServerType(std::shared_ptr<const IServerConfig> config) { L().m_config = std::move(config); }

// The reference lasts only as long as something owns the object, so a later SetServerType can end
// it.
const IServerConfig& MngLoginData::ServerConfig() {
  // The namespace is spelled out because inside this class the bare name means this method.
  if (!L().m_config) L().m_config = Tarsk::ServerConfig::Get();
  return *L().m_config;
}

const std::string& MngLoginData::AssetHash() { return L().AssetHash; }

// Keeps the port's copy equal to the one held here. The second line reads the member because the
// parameter has been moved from. Nothing is written to the save; that is SaveAssetHash's part.
void MngLoginData::SetAssetHash(std::string hash) {
  L().AssetHash = std::move(hash);
  Network::ClientInfoPort::SetAssetHash(L().AssetHash);
}

// When already logged in, onCompleted runs inside this call. Otherwise the requests are user_get
// alone or, for a tutorial re-login, user_get, user_initialize, user_get. onError covers the first
// user_get only.
void MngLoginData::SendLogin(System::Action<> onCompleted, System::Action<RESULT_CODE> onError) {
  if (L().m_isLogin) {
    onCompleted.Call();
    return;
  }
  SendGetUserData(System::Action<>([onCompleted] {
    if (IsTutorialReLogin()) {
      TutorialReLogin(System::Action<>([onCompleted] {
        L().m_isLogin = true;
        onCompleted.Call();
      }));
      return;
    }
    // Set before the callback, so code in onCompleted already sees IsLogin as true and a nested
    // SendLogin answers at once.
    L().m_isLogin = true;
    onCompleted.Call();
  }), std::move(onError));
}

void MngLoginData::SendGetUserData(System::Action<> onCompleted, System::Action<RESULT_CODE> onError) { Protocol::send_user_get(std::move(onCompleted), std::move(onError)); }

// The first test is needed because calling an empty std::function throws.
bool MngLoginData::IsTutorialReLogin() { return L().tutorialReLogin && L().tutorialReLogin(); }

void MngLoginData::TutorialReLogin(System::Action<> onComplete) {
  const std::uint32_t member = MngSaveData::UserSaveData().FavoriteMember();
  // The user data is fetched a second time because the first answer predates the new user. If the
  // creation fails, onComplete is not called and the application reset is offered instead.
  SendCreateUser(member, System::Action<>([onComplete] { SendGetUserData(onComplete); }),
                 System::Action<RESULT_CODE>([](RESULT_CODE) { TarskUtils::ResetApplicationWithConfirm(); }));
}

void MngLoginData::SendCreateUser(std::uint32_t characterId, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  Protocol::send_user_initialize(characterId, std::move(onComplete), std::move(onError));
}

void MngLoginData::SendGetDummyUserId(const std::string& uuid, System::Action<std::uint64_t> onCompleted, System::Action<RESULT_CODE> onError) {
  Protocol::send_dummy_login(uuid, System::Action<const RecvDummyLoginR&>([onCompleted](const RecvDummyLoginR& answer) {
    // An answer without data or without an id still completes, with 0, so callers have to treat 0
    // as no id.
    onCompleted.Call(answer.data && answer.data->user_id ? *answer.data->user_id : 0);
  }), std::move(onError));
}

void MngLoginData::SendGetUserDataLocal(System::Action<> onCompleted, System::Action<RESULT_CODE> onError) { Protocol::send_user_get_local(std::move(onCompleted), std::move(onError)); }

void MngLoginData::SendAssetHashGet(System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  Protocol::send_asset_hash_get(TarskInfo::AssetVersion(), TarskInfo::Environment(),
                                System::Action<const RecvAssetHashGetR&>([onComplete](const RecvAssetHashGetR& answer) {
                                  // The hash is taken before onComplete runs, so the callback
                                  // already works with the new one.
                                  TakeAssetHash(answer.data ? answer.data->asset_hash : std::nullopt);
                                  onComplete.Call();
                                }),
                                std::move(onError));
}

// Treats the hash as SendAssetHashGet does, but takes it from the start request. On a failure the
// hash in use and the saved one stay as they were.
void MngLoginData::SendStartApi(System::Action<> onComplete, System::Action<RESULT_CODE> onFailure) {
  Protocol::send_start(TarskInfo::AssetVersion(), TarskInfo::Environment(),
                       System::Action<const RecvStartR&>([onComplete](const RecvStartR& answer) {
                         TakeAssetHash(answer.data ? answer.data->asset_hash : std::nullopt);
                         onComplete.Call();
                       }),
                       std::move(onFailure));
}

std::string MngLoginData::BuiltInAssetHashPath(const std::string& platform) {
  return (Loader::ContentRoot() / "BuildAssets" / LoaderConst::GetPlatformName(platform) / BUILTIN_ASSET_HASH_FILE).string();
}

void MngLoginData::LoadAssetHash(const std::string& platform) {
  if (!L().AssetHash.empty()) return;
  const std::string path = BuiltInAssetHashPath(platform);
  std::string builtIn;
  {
    // Binary mode leaves line ends as they are; Trimmed removes them, "\r\n" included. A missing
    // file and a blank one both leave builtIn empty and share the error path below.
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      builtIn = Trimmed(text.str());
    }
  }
  // The hash stays empty and the save untouched, so a later call tries the file again.
  if (builtIn.empty()) {
    Engine::Log::Error("Not Found Built-In AssetHashFile : " + path);
    return;
  }
  auto& offline = MngSaveData::OfflineGameSaveData();
  // Saves only when the built-in hash has changed. SetAssetHashToBuiltIn later reads it from this
  // save and not from the file.
  if (builtIn != offline.BuiltInAssetHash()) {
    offline.SetBuiltInAssetHash(builtIn);
    offline.Save();
  }
  const std::string front = offline.AssetHash();
  // With built-in "A", a last used "" or "A" gives "A" without asking for the history; "B" goes to
  // CanUsedAssetHashes. The choice is not written back as the last used hash.
  SetAssetHash(!front.empty() && front != builtIn ? CanUsedAssetHashes(platform, front, builtIn) : builtIn);
}

std::string MngLoginData::CanUsedAssetHashes(const std::string& platform, const std::string& frontHash, const std::string& builtInHash) {
  std::optional<std::vector<std::string>> history;
  if (L().history) history = L().history(platform);
  // Without a history the last used hash is trusted as it is, with no look at the cache.
  if (!history || history->empty()) return frontHash;
  Loader::WaitCachedDownloadManifest();
  std::vector<std::string> tried = *history;
  // The list is reversed next, so an appended hash is tried first: history H1, H2 and last used B
  // give B, H2, H1, and with only H1 and H2 cached the result is H2. A last used hash already in
  // the history is not added twice and keeps its place: H1 in H1, H2, H3 is tried last.
  if (std::find(tried.begin(), tried.end(), frontHash) == tried.end()) tried.push_back(frontHash);
  std::reverse(tried.begin(), tried.end());
  for (const std::string& hash : tried) {
    const bool cached = L().manifestCached ? L().manifestCached(hash) : Loader::CheckDownloadedManifestFile(hash);
    if (cached) return hash;
  }
  return builtInHash;
}

// Relies on LoadAssetHash having stored the built-in hash before. Afterwards the last used and
// built-in hashes are equal, so the next resolution skips the history.
void MngLoginData::SetAssetHashToBuiltIn() {
  SetAssetHash(MngSaveData::OfflineGameSaveData().BuiltInAssetHash());
  SaveAssetHash();
}

// Writes whatever hash is in use now, so SetAssetHash has to come first.
void MngLoginData::SaveAssetHash() {
  auto& offline = MngSaveData::OfflineGameSaveData();
  offline.SetAssetHash(L().AssetHash);
  offline.Save();
}

void MngLoginData::SetAssetHashHistorySource(AssetHashHistorySource source) { L().history = std::move(source); }
void MngLoginData::SetManifestCacheCheck(ManifestCacheCheck check) { L().manifestCached = std::move(check); }
void MngLoginData::SetTutorialReLoginCheck(std::function<bool()> check) { L().tutorialReLogin = std::move(check); }

bool MngPaybackData::Codes::IsRepayable() const {
  // The qualified name picks the model type; unqualified, it would find the method PaybackCodeData
  // of the enclosing class. A charge that is no number, such as "x", counts as not repayable.
  return Tarsk::PaybackCodeData(TotalGem, FreeGem, ChargeGem, PaybackCode).IsRepayable();
}

void MngPaybackData::Init() { P() = PaybackState{}; }
// Refers to the held record itself, so a reference kept by a caller shows later answers and
// resets.
const MngPaybackData::Codes& MngPaybackData::PaybackCodeData() { return P().codes; }
bool MngPaybackData::IsAcquiredPaybackCode() { return P().acquired; }

// One callback runs for each end: given an onError, a failure calls that and not onComplete.
void MngPaybackData::SendPaybackCodeGet(System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  Protocol::send_refund_balance(
      System::Action<const RecvRefundBalanceR&>([onComplete](const RecvRefundBalanceR& answer) {
        // Starts from the defaults, so an answer without data puts "0" and an empty code in place
        // of earlier values.
        Codes codes;
        if (answer.data) {
          codes.TotalGem = answer.data->balance_total_gem.value_or("0");
          codes.FreeGem = answer.data->balance_free_gem.value_or("0");
          codes.ChargeGem = answer.data->balance_charge_gem.value_or("0");
          codes.PaybackCode = answer.data->payback_code.value_or("");
        }
        P().codes = std::move(codes);
        // Means that an answer has arrived, not that it held a code.
        P().acquired = true;
        onComplete.Call();
      }),
      // A caller without a failure callback hears a failed look-up as done, without codes.
      System::Action<RESULT_CODE>([onComplete, onError](RESULT_CODE code) {
        // Neither branch touches the codes or the acquired flag, so both keep their values from
        // before the failed request.
        if (onError)
          onError.Call(code);
        else
          onComplete.Call();
      }));
}

void MngGameTimeData::OnRecvGameTimeData(std::int64_t unixTime) {
  // Clock and save get the same value, and it is not compared with an earlier one here.
  Fenlow::GameTime::SetBaseTime(unixTime);
  MngSaveData::UserSaveData().SaveLatestAccessDate(unixTime);
}

}  // namespace Tarsk
