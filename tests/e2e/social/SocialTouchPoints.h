#pragma once
// Where the scripts of the social journey touch, in design points (y up), read off the screens:
// the lobby's name box and friend button, the open friend panel (its first row collapsed and
// expanded), the player search, the duel screen's add-friend button, the message box and the
// mail box (its newest message collapsed and expanded).
namespace e2eplay::social {

constexpr int kLobbyBack[2] = {78, 74};     // also the daily-reward panel's back button
constexpr int kLobbyName[2] = {101, 391};   // the name box over the first role's card
constexpr int kLobbyBlank[2] = {200, 395};  // nothing there: a tap only ends the editing
constexpr int kLobbyFriends[2] = {764, 176};

constexpr int kPanelSearch[2] = {600, 440};
constexpr int kPanelMail[2] = {720, 440};
constexpr int kPanelRow0[2] = {649, 360};
constexpr int kPanelRow0Message[2] = {734, 295};  // in the expanded row

constexpr int kSearchName[2] = {400, 348};
constexpr int kSearchGo[2] = {725, 348};
constexpr int kSearchChallenge[2] = {570, 280};

constexpr int kDuelAddFriend[2] = {527, 298};

constexpr int kMessageField[2] = {400, 360};
constexpr int kMessageSend[2] = {490, 240};

constexpr int kMailRow0[2] = {400, 330};
constexpr int kMailRow0AddFriend[2] = {456, 225};  // in the expanded row

}  // namespace e2eplay::social
