local Finder, Player, Util = XFrameWork.XResourceFinder, XFrameWork.TimeLinePlayer, XFrameWork.XUtility

local function newHero() return Engine.Instantiate(Finder.Sync_FindPrefab("Story", "Hero", "held")) end

Test.Case("an entry waits for its turn, also when its hiding play is replaced", function()
  local hero = newHero()
  local entry = hero:GetComponent(XApp.UIAnimatorController)
  entry:Play(1, true)
  entry:Play(3, false)
  Engine.WaitSeconds(0.4)
  Test.Equal(hero.transform.localScale.x, 0)
  Engine.WaitSeconds(0.4)
  Test.Equal(hero.transform.localScale.x, 1)
  assert(Util.IsAnimatorPlayingClip(hero.transform, "walk", 0))
  Engine.WaitSeconds(1)
  Test.Equal(hero.transform.localPosition.x, 10)
end)

Test.Case("a story holds at an event unless its handler completes it, and reports its end once", function()
  local hero, calls, director = newHero(), {}, nil
  XFrameWork.XLuaManager.BindLua_LGameInterface {
    ZeltoTimelineEventCall = function(_, story, event)
      calls[#calls + 1] = story .. ":" .. event
      if event == 1 then Player.SetTimelineEventCompleted(director, 1) end
    end,
    ZeltoTimelineEventFuncCall = function(_, story, name) calls[#calls + 1] = story .. ":" .. name end,
  }
  Player.PlayTimeLine(hero, Finder.Sync_FindPlayableAsset("Story", "Intro", "held"))
  director = Player.GetTimelineInChild(hero)
  Player.InitTimelineEvent(director, 7)
  Player.InitTimelineEvent(director, 8)
  Engine.WaitSeconds(1.2)
  Test.Equal(director.time, 0.5)
  Test.Equal(hero.transform.localPosition.x, 5)

  local double = newHero()
  Util.ReplaceTimelineBindingObj(hero.transform, "Hero", double.transform, false)
  Test.Equal(Util.FindTimelineBindingObj(hero.transform, "Hero"), double.transform)
  Player.SetTimelineEventCompleted(director, 2)
  Engine.WaitSeconds(0.7)
  Player.StopTimeLine(hero)
  Test.Equal(double.transform.localPosition.x, 10)
  Test.Equal(table.concat(calls, " "), "8:1 8:2 8:StopStory")
end)
