#include "mirqgamelib/GameLibPlatform.h"

#include "mirqgamelib/MGLLog.h"
#include "mirqgamelib/Payment.h"

namespace MirqGameLib {
namespace {

constexpr const char* kUnimplemented = "Unimplemented method";

void Unimplemented(const char* method, NativeReply& reply) {
  MGLLog::Warning(std::string(kUnimplemented) + ": " + method);
  reply.Failure(Payment::ERROR_CODE_UNIMPLEMENTED_METHOD, kUnimplemented);
}

template <class T>
T UnimplementedValue(const char* method, T value) {
  MGLLog::Warning(std::string(kUnimplemented) + ": " + method);
  return value;
}

}  // namespace

std::string IGameLibPlatform::getConfig(const std::string&) {
  MGLLog::Warning("Not supported platform.");
  return std::string();
}
void IGameLibPlatform::setConfig(const std::string&, const std::string&) { MGLLog::Warning("Not supported platform."); }

std::string IGameLibPlatform::getCountryCode() { return UnimplementedValue("getCountryCode", std::string()); }
std::string IGameLibPlatform::getCurrencyCode() { return UnimplementedValue("getCurrencyCode", std::string()); }
std::string IGameLibPlatform::getAppId() { return UnimplementedValue("getAppId", std::string()); }
bool IGameLibPlatform::sendLogOnce(const std::string&, const std::string&, const std::string&, double) {
  return UnimplementedValue("sendLogOnce", false);
}
bool IGameLibPlatform::isNewPlayer() { return UnimplementedValue("isNewPlayer", false); }

void IGameLibPlatform::registerXuid(const std::string&, const std::string&, NativeReply reply) {
  Unimplemented("registerXuid", reply);
}
void IGameLibPlatform::registerMigrationUserAccount(const std::string&, const std::string&, NativeReply reply) {
  Unimplemented("registerMigrationUserAccount", reply);
}
void IGameLibPlatform::verifyMigrationUserAccount(const std::string&, const std::string&, NativeReply reply) {
  Unimplemented("verifyMigrationUserAccount", reply);
}
void IGameLibPlatform::queryUnfinishedOrder(NativeReply reply) { Unimplemented("queryUnfinishedOrder", reply); }
void IGameLibPlatform::confirmPurchaseTransaction(NativeReply reply) {
  Unimplemented("confirmPurchaseTransaction", reply);
}
void IGameLibPlatform::queryRestoreOrderResults(NativeReply reply) { Unimplemented("queryRestoreOrderResults", reply); }
void IGameLibPlatform::queryRefundBalance(NativeReply reply) { Unimplemented("queryRefundBalance", reply); }
void IGameLibPlatform::queryPurchaseAlertSetting(NativeReply reply) {
  Unimplemented("queryPurchaseAlertSetting", reply);
}
void IGameLibPlatform::querySubscriptionStatus(NativeReply reply) { Unimplemented("querySubscriptionStatus", reply); }
void IGameLibPlatform::querySubscriptionHistory(std::int32_t, std::int32_t, NativeReply reply) {
  Unimplemented("querySubscriptionHistory", reply);
}
void IGameLibPlatform::restoreSubscriptionTransaction(NativeReply reply) {
  Unimplemented("restoreSubscriptionTransaction", reply);
}
void IGameLibPlatform::requestActiveDeviceInfo(NativeReply reply) { Unimplemented("requestActiveDeviceInfo", reply); }
void IGameLibPlatform::updateActiveDevice(NativeReply reply) { Unimplemented("updateActiveDevice", reply); }
void IGameLibPlatform::initializeMigration(NativeReply reply) { Unimplemented("initializeMigration", reply); }
void IGameLibPlatform::requestQrMigrationAccessToken(const std::string&, NativeReply reply) {
  Unimplemented("requestQrMigrationAccessToken", reply);
}
void IGameLibPlatform::generateQrMigrationToken(const std::string&, NativeReply reply) {
  Unimplemented("generateQrMigrationToken", reply);
}
void IGameLibPlatform::queryQrMigrationToken(NativeReply reply) { Unimplemented("queryQrMigrationToken", reply); }
void IGameLibPlatform::requestQrMigrationApproval(const std::string&, NativeReply reply) {
  Unimplemented("requestQrMigrationApproval", reply);
}
void IGameLibPlatform::requestQrMigration(NativeReply reply) { Unimplemented("requestQrMigration", reply); }
void IGameLibPlatform::requestQrMigrationTimeout(NativeReply reply) { Unimplemented("requestQrMigrationTimeout", reply); }
void IGameLibPlatform::requestQrMigrationCancel(const std::string&, NativeReply reply) {
  Unimplemented("requestQrMigrationCancel", reply);
}

bool IGameLibPlatform::isDevSupport() { return UnimplementedValue("isDevSupport", false); }
void IGameLibPlatform::setDevSupport(bool) { MGLLog::Warning(std::string(kUnimplemented) + ": setDevSupport"); }
void IGameLibPlatform::setDevSupport(bool, bool) { MGLLog::Warning(std::string(kUnimplemented) + ": setDevSupport"); }
bool IGameLibPlatform::getDevSupportFlagFormStorage(bool defaultValue) {
  return UnimplementedValue("getDevSupportFlagFormStorage", defaultValue);
}

}  // namespace MirqGameLib
