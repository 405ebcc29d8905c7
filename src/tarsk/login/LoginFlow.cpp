/*
 * Assembles the login flows: a function lists its fixed steps in order, fills a table of steps
 * that result codes may insert, and hands both to Run, which starts the flow at once. Condition
 * steps steer by answering a code; one found in the table inserts its step before the rest, and
 * one without an entry lets the flow go on. The steps pass results along through shared managers
 * such as MngLoginData and Protocol, so their order matters. The server address is set ahead of
 * the API steps.
 */
#include "tarsk/login/LoginFlow.h"

#include "lumeva/boot/LumevaGameUtil.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/login/LoginPorts.h"
#include "tarsk/login/LoginSteps.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/sound/SoundManager.h"

namespace Tarsk {

namespace {

using namespace Login;
using R = TitleFlowResult;
using Lumeva::LumevaGameUtil;
using Steps = std::vector<std::unique_ptr<FlowStep<R>>>;

// Builds the step now, while the list is made; steps from the table are built when their code
// arrives.
template <class T, class... A>
void Add(Steps& steps, A&&... args) {
  steps.push_back(std::make_unique<T>(std::forward<A>(args)...));
}
void AddAction(Steps& steps, System::Action<> action) { steps.push_back(std::make_unique<ActionStep<R>>(std::move(action))); }
// The function is asked when the step runs, so it sees what earlier steps have changed.
void AddCondition(Steps& steps, std::function<R()> code) { steps.push_back(std::make_unique<ConditionStep<R>>(std::move(code))); }

// The arguments are copied into the factory, which runs after this call has returned and may run
// more than once.
template <class T, class... A>
void Build(StepBuilder<R>& builder, R code, A... args) {
  builder.Add<T>(code, std::function<std::unique_ptr<T>()>([args...] { return std::make_unique<T>(args...); }));
}

// Steps that end at once run inside this call, so a callback may fire before the caller holds the
// returned flow.
std::shared_ptr<LoginFlow::Flow> Run(StepBuilder<R> builder, Steps steps, System::Action<> onComplete, System::Action<> onCancel) {
  auto flow = LoginFlow::Flow::Make(std::move(builder), R::Cancel);
  flow->AddFlow(std::move(steps));
  flow->Run(std::move(onComplete), std::move(onCancel));
  return flow;
}

void SetServerAddress() { Protocol::SetServerType(MngLoginData::ServerConfig()); }

bool IsHandServerOrNoMGL(bool isUseMGL) { return IsHandServer(MngLoginData::ServerConfig()) || !isUseMGL; }

// Both codes need an entry in the flow's table, or the terms step would be passed over silently.
R TermsCode() { return MngSaveData::UserSaveData().IsInit() ? R::TermsOfService : R::FirstLogin; }

// Entering a step here does not run it; some step has to answer its code. A flow using this must
// not enter these four codes itself, as a second entry throws.
void AddPlatformChain(StepBuilder<R>& builder) {
  Build<AuthPaymentStep>(builder, R::AuthPayment);
  Build<GetMGLUserIdStep>(builder, R::GetMGLUserId);
  Build<AuthKeywordStep>(builder, R::AuthKeyword);
  Build<GenerateUuidStep>(builder, R::GenerateUser);
}

}  // namespace

bool LoginFlow::IsUseMGL() { return LoginPlatform::IsUseMGL(); }

std::shared_ptr<LoginFlow::Flow> LoginFlow::TitleInit(Action onComplete, Action onCancel) {
  Steps steps;
  Add<CheckInternetReachabilityStep>(steps);
  Add<MaintenanceCheckStep>(steps);
  AddAction(steps, System::Action<>(&SetServerAddress));
  // Asked while the list is built, before the maintenance check has run.
  if (LumevaGameUtil::IsGameClosed()) Add<CheckServerAccessStep>(steps);
  AddAction(steps, System::Action<>([] { MngLoginData::LoadAssetHash(TarskInfo::Platform()); }));
  return Run({}, std::move(steps), std::move(onComplete), std::move(onCancel));
}

// With the game closed the list is empty, so the flow finishes inside this call and still returns
// a flow.
std::shared_ptr<LoginFlow::Flow> LoginFlow::TitleInit_GetAssetHash(Action onComplete, Action onCancel) {
  Steps steps;
  if (!LumevaGameUtil::IsGameClosed()) Add<GetAssetHashStep>(steps);
  return Run({}, std::move(steps), std::move(onComplete), std::move(onCancel));
}

std::shared_ptr<LoginFlow::Flow> LoginFlow::TitleInit_RemoteMstTable(Action onComplete, Action onCancel) {
  // No flow is made here: the completion is called directly and the caller gets null. Boot carries
  // the same three steps in its own list.
  if (!LumevaGameUtil::IsGameClosed()) {
    onComplete.Call();
    return nullptr;
  }
  Steps steps;
  Add<LoadRemoteMstTableStep>(steps);
  AddAction(steps, System::Action<>([] { SoundManager::AddRemoteMstData(); }));
  AddAction(steps, System::Action<>([] { MovieManager::AddRemoteMstData(); }));
  return Run({}, std::move(steps), std::move(onComplete), std::move(onCancel));
}

std::shared_ptr<LoginFlow::Flow> LoginFlow::TitleBoot(Action onComplete, Action onCancel) {
  return Boot(IsUseMGL(), std::move(onComplete), std::move(onCancel));
}

std::shared_ptr<LoginFlow::Flow> LoginFlow::Boot(bool isUseMGL, Action onComplete, Action onCancel) {
  StepBuilder<R> builder;
  Build<FirstTermOfServiceAgreeStep>(builder, R::FirstLogin);
  Build<DummyLoginStep>(builder, R::DummyLogin);
  Build<TermOfServiceAgreeStep>(builder, R::TermsOfService);
  // One step type serves two codes, told apart by its argument.
  Build<InitAttributionStep>(builder, R::InitAttributionForFirst, true);
  Build<InitAttributionStep>(builder, R::InitAttribution, false);
  Build<CheckDeviceChanged>(builder, R::CheckDeviceChanged);
  AddPlatformChain(builder);
  Build<MigrationCompletedStep>(builder, R::MigratedDeviceError);
  Steps steps;
  AddAction(steps, System::Action<>(&SetServerAddress));
  // The inserted step, and whatever its own code inserts, runs before the next condition. Without
  // MGL the order is GenerateUuidStep, DummyLoginStep, StartApiStep, provided the first two answer
  // no code of the table.
  AddCondition(steps, [isUseMGL] { return isUseMGL ? R::CheckDeviceChanged : R::GenerateUser; });
  // Next has no entry in this table, so it leads straight to StartApiStep.
  AddCondition(steps, [isUseMGL] { return IsHandServerOrNoMGL(isUseMGL) ? R::DummyLogin : R::Next; });
  Add<StartApiStep>(steps);
  Add<LoadRemoteMstTableStep>(steps);
  AddAction(steps, System::Action<>([] { SoundManager::AddRemoteMstData(); }));
  AddAction(steps, System::Action<>([] { MovieManager::AddRemoteMstData(); }));
  // The terms step lands in front of CreateWithMst, which therefore waits for its answer.
  AddCondition(steps, &TermsCode);
  AddAction(steps, System::Action<>([] { MngLoginData::CreateWithMst(); }));
  Add<DeleteExpiredMovieStep>(steps);
  Add<GetUserStep>(steps);
  return Run(std::move(builder), std::move(steps), std::move(onComplete), std::move(onCancel));
}

std::shared_ptr<LoginFlow::Flow> LoginFlow::OfflineTitleBoot(Action onComplete, Action onCancel) {
  return OfflineBoot(IsUseMGL(), std::move(onComplete), std::move(onCancel));
}

std::shared_ptr<LoginFlow::Flow> LoginFlow::OfflineBoot(bool isUseMGL, Action onComplete, Action onCancel) {
  StepBuilder<R> builder;
  Build<FirstTermOfServiceAgreeStep>(builder, R::FirstLogin);
  Build<TermOfServiceAgreeStep>(builder, R::TermsOfService);
  AddPlatformChain(builder);
  // Read once, so the code below and the user id action agree even if the answer changes while the
  // flow runs.
  const bool endPayback = LumevaGameUtil::IsEndPayback();
  // Without MGL this is GenerateUser, whatever the period. With MGL it is AuthPayment, or Next
  // once payback has ended, which inserts nothing.
  const R authCode = !isUseMGL ? R::GenerateUser : (endPayback ? R::Next : R::AuthPayment);
  Steps steps;
  AddAction(steps, System::Action<>(&SetServerAddress));
  AddCondition(steps, [authCode] { return authCode; });
  // Takes the user id from the save data and hands it to the protocol and the analytics. This also
  // happens without MGL, after the GenerateUser step.
  if (endPayback)
    AddAction(steps, System::Action<>([] {
                const std::uint64_t userId = MngSaveData::UserSaveData().UserID();
                Protocol::SetUserId(userId);
                LoginServices::SetAnalyticsUserId(userId);
              }));
  AddCondition(steps, &TermsCode);
  Add<DeleteExpiredMovieStep>(steps);
  Add<DeleteSongAssetsStep>(steps);
  if (LumevaGameUtil::IsPaybackPeriod()) Add<GetPaybackApiStep>(steps);
  return Run(std::move(builder), std::move(steps), std::move(onComplete), std::move(onCancel));
}

std::shared_ptr<LoginFlow::Flow> LoginFlow::RenewMigrationUserTitleBoot(Action onComplete, Action onCancel) {
  return RenewMigrationUserBoot(IsUseMGL(), std::move(onComplete), std::move(onCancel));
}

// The table has no terms, attribution or device check steps, so codes asking for them would just
// go on.
std::shared_ptr<LoginFlow::Flow> LoginFlow::RenewMigrationUserBoot(bool isUseMGL, Action onComplete, Action onCancel) {
  StepBuilder<R> builder;
  Build<DummyLoginStep>(builder, R::DummyLogin);
  AddPlatformChain(builder);
  Steps steps;
  AddAction(steps, System::Action<>(&SetServerAddress));
  // With MGL this goes straight to AuthPayment, where Boot begins with CheckDeviceChanged.
  AddCondition(steps, [isUseMGL] { return isUseMGL ? R::AuthPayment : R::GenerateUser; });
  AddCondition(steps, [isUseMGL] { return IsHandServerOrNoMGL(isUseMGL) ? R::DummyLogin : R::Next; });
  Add<StartApiStep>(steps);
  Add<GetUserDataLocalStep>(steps);
  return Run(std::move(builder), std::move(steps), std::move(onComplete), std::move(onCancel));
}

}  // namespace Tarsk
