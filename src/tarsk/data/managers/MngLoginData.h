#pragma once
// The login state and the one place that resets and seeds every game-state manager.
//
// `Init` runs on every application reset (the reset scene calls it once the asset facade is
// ready, before the protocol's once-callbacks are cleared): it clears the login flag and
// calls the managers' `Init` in a fixed order, which is also the order in which the managers
// are first constructed and subscribe to the protocol. `CreateWithMst` runs once per online
// boot, after the remote master tables are loaded: it seeds the managers whose tables hold one
// object per master row. The offline boot does not call it.
//
// Beside that: the server configuration in use, the asset hash (content version) and the
// login-related server calls. Every call wrapper ends exactly once for its caller: the
// wrappers with an error callback pass the failure on; the others rely on the transport's
// result-code dialogs, which end in a reset.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "system/Delegate.h"
#include "system/Event.h"
#include "tarsk/boot/IServerConfig.h"
#include "tarsk/enums/RESULT_CODE.h"

namespace Tarsk {

class MngLoginData {
 public:
  static constexpr const char* BUILTIN_ASSET_HASH_FILE = "builtinassethash.txt";

  static void Init();
  // Raised after every Init, once all managers are reset: the place to subscribe again to
  // update events whose subscribers a reset drops.
  static System::Event<>& OnInitialized();
  static void CreateWithMst();

  static bool IsLogin();
  static void SetLogin(bool isLogin);
  static void Logout();

  static void SetServerType(std::shared_ptr<const IServerConfig> config);
  // The configuration in use; read once from ServerConfig::Get when none is set.
  static const IServerConfig& ServerConfig();

  static const std::string& AssetHash();
  // Sets the hash the requests and the manifest path use.
  static void SetAssetHash(std::string hash);

  // The login proper: the user data once per login; a tutorial left after its first live
  // re-creates the user first.
  static void SendLogin(System::Action<> onCompleted, System::Action<RESULT_CODE> onError = nullptr);
  static void SendGetUserData(System::Action<> onCompleted, System::Action<RESULT_CODE> onError = nullptr);
  static bool IsTutorialReLogin();
  static void TutorialReLogin(System::Action<> onComplete);
  static void SendCreateUser(std::uint32_t characterId, System::Action<> onComplete, System::Action<RESULT_CODE> onError);
  static void SendGetDummyUserId(const std::string& uuid, System::Action<std::uint64_t> onCompleted, System::Action<RESULT_CODE> onError = nullptr);
  static void SendGetUserDataLocal(System::Action<> onCompleted, System::Action<RESULT_CODE> onError = nullptr);
  static void SendAssetHashGet(System::Action<> onComplete, System::Action<RESULT_CODE> onError);
  static void SendStartApi(System::Action<> onComplete, System::Action<RESULT_CODE> onFailure);

  // Resolves the asset hash at the title, only while none is set: the built-in file's hash,
  // or the hash last used when it differs and its manifest (or one of the history's) is cached.
  static void LoadAssetHash(const std::string& platform);
  static std::string CanUsedAssetHashes(const std::string& platform, const std::string& frontHash, const std::string& builtInHash);
  static void SetAssetHashToBuiltIn();
  static void SaveAssetHash();
  // The built-in hash file: <content root>/BuildAssets/<platform folder>/builtinassethash.txt.
  static std::string BuiltInAssetHashPath(const std::string& platform);

  // The asset-hash history of a platform (oldest first), from the history resource of the
  // build's environment; nothing when the build has none. Owned by the asset-version
  // module, which installs it; until then there is no history.
  using AssetHashHistorySource = std::function<std::optional<std::vector<std::string>>(const std::string& platform)>;
  static void SetAssetHashHistorySource(AssetHashHistorySource source);
  // Whether a content version's manifest is in the download cache: the asset loader's own
  // test (Loader::CheckDownloadedManifestFile) unless one is set here.
  using ManifestCacheCheck = std::function<bool(const std::string& hash)>;
  static void SetManifestCacheCheck(ManifestCacheCheck check);
  // Whether the player left the tutorial after its first live without a favourite card:
  // the tutorial controller installs it; until then false (nothing to re-create).
  static void SetTutorialReLoginCheck(std::function<bool()> check);
};

class MngPaybackData {
 public:
  struct Codes {
    std::string TotalGem = "0";
    std::string FreeGem = "0";
    std::string ChargeGem = "0";
    std::string PaybackCode;
    // Paid gems of at least 1 and a code that is not blank.
    bool IsRepayable() const;
  };
  static void Init();
  static const Codes& PaybackCodeData();
  static bool IsAcquiredPaybackCode();
  // The refund balance; every end (answer or failure) calls onComplete once, the data only
  // changes on an answer.
  static void SendPaybackCodeGet(System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
};

class MngGameTimeData {
 public:
  // The server time of an answer: the game clock's base and the user section's last access.
  static void OnRecvGameTimeData(std::int64_t unixTime);
};

}  // namespace Tarsk
