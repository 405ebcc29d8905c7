/*
 * Gives the keys of the URL master named constants, so that a mistyped key fails to compile where
 * a loose string would only fail at lookup.
 */
#pragma once
// The keys of the URL master; each value is the constant's own name.

namespace Tarsk {

struct UrlId {
// The # operator turns the argument into text: TARSK_URL_ID(Help_Faq) declares Help_Faq with the
// value "Help_Faq". Renaming a constant therefore also changes the key looked up in the table.
#define TARSK_URL_ID(name) static constexpr const char* name = #name;
  TARSK_URL_ID(Help_Faq)
  TARSK_URL_ID(Help_ContactForm)
  TARSK_URL_ID(Help_Note)
  TARSK_URL_ID(TermsOfService_Terms)
  TARSK_URL_ID(TermsOfService_Rights)
  TARSK_URL_ID(TermsOfService_PrivacyPolicy)
  TARSK_URL_ID(GemShop_MedalGuidelines)
  TARSK_URL_ID(GemShop_SpecifiedCommercialTransactions_FundSettlement)
  TARSK_URL_ID(GemShop_SpecifiedCommercialTransactions)
  TARSK_URL_ID(GemShop_FundSettlement)
  TARSK_URL_ID(Notice_Main)
  TARSK_URL_ID(Notice_Update)
  TARSK_URL_ID(Notice_Bug)
  TARSK_URL_ID(Notice_Detail)
  TARSK_URL_ID(Migration_Info)
  TARSK_URL_ID(GameUpdate_AppStore)
  TARSK_URL_ID(GameUpdate_GooglePlay)
  TARSK_URL_ID(Web_Official)
  TARSK_URL_ID(Mission_TwitterOfficial)
  TARSK_URL_ID(Mission_LineOfficial)
  TARSK_URL_ID(Notice_StorySource)
  TARSK_URL_ID(Membership_PlayAccount)
  TARSK_URL_ID(TermsOfService_Credit)
  TARSK_URL_ID(Theater_Dialog)
  TARSK_URL_ID(Help_Payback)
#undef TARSK_URL_ID
};

}  // namespace Tarsk
