/*
 * Gives guide ids as compile-time C strings in one namespace, so callers name a constant instead
 * of typing the key used in the navigation table.
 */
#pragma once
// The guides the program names itself; each id is the text of its name.

namespace Tarsk::NavigationId {

// #Name turns the identifier itself into the text, so SubTutorial_Training holds
// "SubTutorial_Training". Changing the spelling of a constant therefore changes the key looked up
// in the table; inline lets many source files include the header.
#define LUMEVA_NAVIGATION_ID(Name) inline constexpr const char* Name = #Name;
LUMEVA_NAVIGATION_ID(SubTutorial_FreeLive)
LUMEVA_NAVIGATION_ID(SubTutorial_Practice)
LUMEVA_NAVIGATION_ID(SubTutorial_SkillPractice)
LUMEVA_NAVIGATION_ID(SubTutorial_Training)
LUMEVA_NAVIGATION_ID(SubTutorial_Mission)
LUMEVA_NAVIGATION_ID(SubTutorial_Story)
LUMEVA_NAVIGATION_ID(SubTutorial_BeginnerMission)
LUMEVA_NAVIGATION_ID(MainTutorial_Live)
LUMEVA_NAVIGATION_ID(Event_EmotionalRanking)
LUMEVA_NAVIGATION_ID(SubTutorial_Composition)
LUMEVA_NAVIGATION_ID(SubTutorial_LiveReady)
LUMEVA_NAVIGATION_ID(MainTutorial_DeckConfirm)
LUMEVA_NAVIGATION_ID(MainTutorial_MainGameCycle)
LUMEVA_NAVIGATION_ID(MainTutorial_LiveReslt)
LUMEVA_NAVIGATION_ID(SubTutorial_Chat)
LUMEVA_NAVIGATION_ID(MainTutorial_Gacha)
LUMEVA_NAVIGATION_ID(MainTutorial_GachaReslt)
LUMEVA_NAVIGATION_ID(MainTutorial_MusicSerect)
LUMEVA_NAVIGATION_ID(SubTutorial_Guest)
LUMEVA_NAVIGATION_ID(SubTutorial_Star_PlayBonus)
LUMEVA_NAVIGATION_ID(SubTutorial_Star_ContinuBonus)
#undef LUMEVA_NAVIGATION_ID

}  // namespace Tarsk::NavigationId
