/*
 * Turns a lottery row into an offer that screens can use through one interface, whatever the row's
 * type. Create picks the concrete class, SetData then hands it the server's counters, and Run
 * records a draw under a price number. On row-backed offers both calls end in DoSetData and DoRun
 * of the concrete class, which own the draw sets. A premium offer works on a single set, a step-up
 * offer on the set of its current step, and the empty offer on a blank set with no prices. Texts,
 * images and time windows come from a GachaInfoData built from the same row.
 */
#pragma once
// Gacha offers: one lottery row with its display information and draw sets, mirroring the
// server's per-price draw counters (premium, step-up and empty offers).

#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/GachaSetData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class GachaInfoData {
 public:
  explicit GachaInfoData(const MstPtr<LotteryMst>& mst);

  const std::string& Name() const { return m_Name; }
  // The information and caution rows are optional; a null row gives empty text, so callers need no
  // check of their own.
  std::string Text() const { return m_infoMst ? m_infoMst->InfoText() : std::string(); }
  std::string DetailText() const { return m_infoMst ? m_infoMst->DetailText() : std::string(); }
  std::string CautionText() const { return m_cautionMst ? m_cautionMst->CautionText() : std::string(); }
  // The first image row whose label is open (kept while it stays open); a blank row otherwise.
  const LotteryImageMst& LogoMst() const;
  // The image getters each go through LogoMst(), which may settle on another row once the current
  // label closes. Names that belong together should be read at the same moment.
  const std::string& LogoName() const { return LogoMst().LogoFileName(); }
  const std::string& InfoName() const { return LogoMst().InfoFileName(); }
  const std::vector<std::string>& StepupInfoNameList() const { return LogoMst().StepupInfoFileName(); }
  const std::vector<std::string>& BgNameList() const { return LogoMst().BgFileName(); }

  const Fenlow::GameTime& StartTime() const { return m_StartTime; }
  const Fenlow::GameTime& EndTime() const { return m_EndTime; }
  std::uint32_t StartdashTime() const { return m_StartdashTime; }
  std::uint32_t StartdashExpireTime() const { return m_StartdashExpireTime; }
  // An end time of zero or less means the offer has no end.
  bool IsLimited() const { return m_EndTime.UnixTime() > 0; }
  bool IsStartdashLimited() const { return m_StartdashExpireTime != 0; }

  bool IsGachaExpired() const;
  bool IsPeriodWithIn(const Fenlow::GameTime& targetTime) const;
  // `expiredTime`: whole seconds since the player's start time.
  bool IsStartdashPeriodWithIn(std::uint32_t expiredTime) const;

 private:
  MstPtr<LotteryInfoMst> m_infoMst;
  MstPtr<LotteryCautionMst> m_cautionMst;
  std::vector<MstPtr<LotteryImageMst>> m_logoMsts;
  // Remembers the row that LogoMst() chose. It is mutable because that const method replaces it,
  // so even const access to the names can write to this object.
  mutable MstPtr<LotteryImageMst> m_logoMst;
  std::string m_Name;
  Fenlow::GameTime m_StartTime;
  Fenlow::GameTime m_EndTime;
  std::uint32_t m_StartdashTime = 0;
  std::uint32_t m_StartdashExpireTime = 0;
};

namespace GachaInfoDataExtensions {
// Each gives empty text for no info object.
std::string ToStartTimeText(const GachaInfoData* info);
std::string ToEndTimeText(const GachaInfoData* info);
std::string ToEndShortTimeText(const GachaInfoData* info);
// Time left in the start-dash window, "HH:mm:ss" (hours may take more digits).
std::string ToPeriodTimeText(const GachaInfoData* info);
std::string ToRemainingTimeText(const GachaInfoData* info);
}  // namespace GachaInfoDataExtensions

// Raw pointers returned here are borrowed: the offer keeps ownership of its sets and information,
// and they must not be used after it is destroyed.
class IGachaData {
 public:
  virtual ~IGachaData() = default;
  virtual std::uint32_t MasterLotteryId() const = 0;
  virtual LOTTERY_TYPE Type() const = 0;
  virtual std::int32_t Priority() const = 0;
  virtual const GachaInfoData* Info() const = 0;
  // None when no set is offered now.
  virtual IGachaSetData* CurrentSet() const = 0;
  virtual std::vector<IGachaSetData*> GachaSetDataList() const = 0;
  virtual bool HasBalloon() const = 0;
  virtual std::string BalloonSpriteName() const = 0;
  virtual bool IsAvailable() const = 0;
  virtual bool IsFinish() const = 0;
  virtual bool HasEnsure() const = 0;
  virtual std::uint32_t Category() const = 0;
  virtual void SetData(std::span<const ProtocolData::Lottery> lotteryDataList) = 0;
  virtual void Run(std::uint32_t priceNumber) = 0;
  virtual bool IsDisplayable() const = 0;
};

// The virtual base lets a class derive from both this and GachaData and still hold one IGachaData,
// whose methods GachaData implements for both sides. Getting from IGachaData to a derived type
// therefore takes dynamic_cast; static_cast does not compile across a virtual base.
class IStepGachaData : public virtual IGachaData {
 public:
  virtual std::int32_t StepNo() const = 0;
};

class GachaData : public virtual IGachaData {
 public:
  // Premium for PREMIUM, step-up for STEP_UP, empty for every other type.
  static std::unique_ptr<IGachaData> Create(const MstPtr<LotteryMst>& mst);
  static std::unique_ptr<IGachaData> Empty();
  // An offer of a uniformly drawn lottery row; an empty offer when the table has no row.
  static std::unique_ptr<IGachaData> Random(std::mt19937& random);

  std::uint32_t MasterLotteryId() const override { return m_mst->Id(); }
  LOTTERY_TYPE Type() const override { return m_mst->Type(); }
  std::int32_t Priority() const override { return m_mst->Priority(); }
  const GachaInfoData* Info() const override { return &m_infoData; }
  bool HasBalloon() const override { return !m_mst->BalloonSpriteName().empty(); }
  std::string BalloonSpriteName() const override { return m_mst->BalloonSpriteName(); }
  bool IsAvailable() const override;
  bool HasEnsure() const override;
  std::uint32_t Category() const override { return m_mst->Category(); }
  // Final, so concrete offers change the behaviour by overriding DoSetData and DoRun, not the
  // public calls.
  void SetData(std::span<const ProtocolData::Lottery> lotteryDataList) final { DoSetData(lotteryDataList); }
  void Run(std::uint32_t priceNumber) final { DoRun(priceNumber); }

  std::uint32_t ExchangeMasterItemId() const { return m_mst->ExchangeMasterItemId(); }
  // The method has the same name as the row type, so this class and those derived from it write
  // the type as Tarsk::LotteryMst.
  const MstPtr<Tarsk::LotteryMst>& LotteryMst() const { return m_mst; }

 protected:
  // The row must not be null, since the getters dereference it unchecked. The parameter has been
  // moved from by the time m_infoData is built, so that initializer reads the member m_mst.
  explicit GachaData(MstPtr<Tarsk::LotteryMst> mst) : m_mst(std::move(mst)), m_infoData(m_mst) {}
  virtual void DoSetData(std::span<const ProtocolData::Lottery> lotteryDataList) = 0;
  virtual void DoRun(std::uint32_t priceNumber) = 0;

  // Must stay declared before m_infoData: members are initialized in declaration order, and the
  // information is built from this row.
  MstPtr<Tarsk::LotteryMst> m_mst;
  GachaInfoData m_infoData;
};

class PremiumGachaData final : public GachaData {
 public:
  static constexpr std::int32_t CountNum = 1;
  explicit PremiumGachaData(MstPtr<Tarsk::LotteryMst> mst);

  // Relies on the constructor leaving at least one set in the list, because front() on an empty
  // vector is undefined. The finish and display checks below depend on the same rule.
  IGachaSetData* CurrentSet() const override { return m_SetDataList.front().get(); }
  std::vector<IGachaSetData*> GachaSetDataList() const override { return {m_SetDataList.front().get()}; }
  bool IsFinish() const override { return CurrentSet()->IsFinish(); }
  bool IsDisplayable() const override { return CurrentSet()->IsDisplayable(); }

 protected:
  void DoSetData(std::span<const ProtocolData::Lottery> lotteryDataList) override;
  void DoRun(std::uint32_t priceNumber) override { CurrentSet()->Run(priceNumber); }

 private:
  std::vector<std::unique_ptr<PremiumGachaSetData>> m_SetDataList;
};

// A step-up offer without step rows offers nothing: no current set, finished, not displayable.
class StepupGachaData final : public GachaData, public IStepGachaData {
 public:
  // Price number that stands for a step draw; the other numbers of the offer are ordinary prices.
  static constexpr std::uint32_t STEPUP_PRICE_NUMBER = 1;
  explicit StepupGachaData(MstPtr<Tarsk::LotteryMst> mst);

  IGachaSetData* CurrentSet() const override;
  std::vector<IGachaSetData*> GachaSetDataList() const override;
  bool IsFinish() const override;
  bool IsDisplayable() const override;
  std::int32_t StepNo() const override { return m_StepNo; }
  // Stores the number without a range check. CurrentSet() follows it, so the caller passes a step
  // that exists.
  void SetStepNo(std::int32_t stepNo) { m_StepNo = stepNo; }
  std::int32_t StepMaxNo() const { return m_StepMaxNo; }

 protected:
  void DoSetData(std::span<const ProtocolData::Lottery> lotteryDataList) override;
  void DoRun(std::uint32_t priceNumber) override;

 private:
  void UpdateStepup(std::int32_t nowStep);
  MstPtr<LotteryStepupMst> FindStep(std::int32_t count) const;

  std::vector<std::unique_ptr<StepupGachaSetData>> m_SetDataList;
  std::int32_t m_StepMinNo = 0;
  std::int32_t m_StepMaxNo = 0;
  std::vector<MstPtr<LotteryStepupMst>> m_StepupMstList;
  bool m_IsSingleFinish = false;
  std::int32_t m_StepNo = 0;
};

// Stands in where there is no usable lottery row, so it implements the interface directly instead
// of deriving from GachaData. It reports itself finished and unavailable but displayable, and its
// set list is empty although CurrentSet() is not null.
class EmptyGachaData final : public IGachaData {
 public:
  std::uint32_t MasterLotteryId() const override { return 0; }
  LOTTERY_TYPE Type() const override { return LOTTERY_TYPE::NONE; }
  std::int32_t Priority() const override { return 0; }
  // Null here, unlike the row-backed offers; the text helpers above accept that.
  const GachaInfoData* Info() const override { return nullptr; }
  IGachaSetData* CurrentSet() const override { return &m_set; }
  std::vector<IGachaSetData*> GachaSetDataList() const override { return {}; }
  bool HasBalloon() const override { return false; }
  std::string BalloonSpriteName() const override { return {}; }
  bool IsAvailable() const override { return false; }
  bool IsFinish() const override { return true; }
  bool HasEnsure() const override { return false; }
  std::uint32_t Category() const override { return 0; }
  void SetData(std::span<const ProtocolData::Lottery>) override {}
  void Run(std::uint32_t) override {}
  bool IsDisplayable() const override { return true; }

  GachaPhotoList PickupItemDatas() const { return {}; }
  GachaItemList ItemDataList() const { return {}; }
  GachaPriceList PriceList() const { return {}; }
  GachaPhotoList GetPickupList() const { return {}; }

 private:
  // Mutable so that the const CurrentSet() can hand out a non-const pointer to it.
  mutable EmptyGachaSetData m_set;
};

}  // namespace Tarsk
