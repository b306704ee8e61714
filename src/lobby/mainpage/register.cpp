/*
 * Adds the main page's types to the registry in one call and ties the marquee records to the
 * return to login. A type that templates or scripts are to use by way of this module has to be in
 * one of these lists.
 */
#include "lobby/mainpage/register.h"

#include "engine/base/type.h"
#include "lobby/data/return_to_login.h"
#include "lobby/mainpage/enter_scene_locus.h"
#include "lobby/mainpage/game_grid.h"
#include "lobby/mainpage/game_mode.h"
#include "lobby/mainpage/hall_pop_up_guid.h"
#include "lobby/mainpage/main_page_proxy.h"
#include "lobby/mainpage/main_page_window.h"
#include "lobby/mainpage/marquee_window.h"
#include "lobby/mainpage/mode_item_cell.h"
#include "lobby/mainpage/notice_carousel.h"
#include "lobby/mainpage/offer_window.h"
#include "lobby/mainpage/ranking_button.h"
#include "lobby/mainpage/right_buttons_scroll.h"
#include "lobby/mainpage/select_room_item.h"
#include "lobby/mainpage/small_marquee_data_mgr.h"
#include "lobby/mainpage/test_entry.h"

namespace hall {

void RegisterMainPage(Types& types) {
  types.Add<MainPageWindow, MainPageProxy, GameGrid, ModeItemCell, SelectRoomItem, NoticeCarousel,
            RankingButton, RankUserInfo>();
  types.Add<MarqueeWindow, SmallMarqueeDataMgr, HallPopUpGuid, OfferWindow>();
  types.Add<RightButtonsScroll, EnterSceneLocus, TestEntry, GameMode, MainMode>();
  // The marquee lists belong to a single shared instance and would otherwise outlast the session,
  // so they are emptied on the way back to login.
  returningToLogin().Add(SmallMarqueeDataMgr::getInstance(), &SmallMarqueeDataMgr::ClearAll);
}

}  // namespace hall
