/*
 * Sets up the customer, queue and table tests with fixed small tuning values, so they can count
 * exact update steps, and records every service effect in memory instead of playing it. SetUp
 * copies the global tuning before overwriting it, and TearDown writes the copy back and
 * unregisters the recorder, so no test's tuning or effects reach the next one. The static helpers
 * build planned groups and tables and run a group or table for a given number of updates.
 * SeatByMouse and PreviewOn drive a drag through the global input state and a shared DragState,
 * which both the group and the table must be given first.
 */
#pragma once
// Shared set-up of the customer, queue and table tests: small tuning values, a recorder of the
// sounds, flying scores and coins, and helpers that build groups and tables.
#include "base/app_state.h"
#include "engine/input.h"
#include "game/customers/people.h"
#include "game/customers/people_list.h"
#include "game/data/tuning.h"
#include "game/day/service_effects.h"
#include "game/model/counters.h"
#include "game/model/random.h"
#include "game/tables/table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Keeps each effect call in arrival order so tests can check what played and how often; flyScore
// keeps only the text and drops the position and third argument.
struct EffectRecorder : ServiceEffects {
    std::vector<std::string> sounds;
    std::vector<std::u16string> texts;
    std::vector<bool> coinsGold;
    std::vector<std::string> stopped;
    void playSound(const char* name) override { sounds.emplace_back(name); }
    void stopSound(const char* name) override { stopped.emplace_back(name); }
    void flyScore(const std::u16string& text, Point2D, uint32_t) override { texts.push_back(text); }
    void coins(bool gold, Point2D) override { coinsGold.push_back(gold); }
    // Counts exact matches among played sounds only; names sent to stopSound are not included.
    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& s : sounds) n += s == name;
        return n;
    }
};

class CustomerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameCounters();
        PlayMode = 0;
        SimStep = 1;
        PaceFactor = 1;
        // The copy must be taken before any tuning value below is changed, or TearDown would
        // restore the test values instead of the real ones.
        savedTuning_ = std::make_unique<GameTuning>(Tuning);
        for (int t = 0; t < kCustomerTypes; ++t) {
            CustomerTiming& c = Tuning.customers[t];
            // With SimStep and PaceFactor at 1 these map straight to update steps: in the tests a
            // queued group loses a mood point on its 100th step and a seated group waves after 50.
            c.decMoodStand = 100;
            c.decMoodSit = 80;
            c.orderFood = 50;
            c.eatFood = 60;
            c.orderSnack = 30;
            c.incMoodOrder = c.incMoodSnack = c.incMoodFood = c.incMoodPay = 20;
        }
        Tuning.people.offset = Point2D(20, 0);
        Tuning.people.rect = PickRect{8, 10, 40, 94};
        // Place 0 is at (100, 500) and each further place is 50 higher, so place 2 is at (100,
        // 400).
        for (int i = 0; i < kQueuePlaces; ++i) Tuning.queuePoints[i] = Point2D(100, 500 - 50 * i);
        TableTuning& four = Tuning.tables[1];
        four.rectFree = PickRect{-40, -40, 40, 40};  // boxes of 40 x 40 around the table's centre
        four.rectBusy = four.rectFree;
        four.offsetPoint = Point2D(0, 0);
        four.offsetChair[0] = Point2D(-30, 10);
        four.offsetChair[1] = Point2D(-30, 40);
        four.offsetPlate[0] = four.offsetPlate[1] = Point2D(-10, 0);
        // Table type 0 copies the four-seat boxes and offsets, then moves only its first chair.
        Tuning.tables[0] = four;
        Tuning.tables[0].offsetChair[0] = Point2D(-30, 0);
        Tuning.people.offsetOfChair = Point2D(0, 0);
        Tuning.drink.incMoodPoint = 1;
        Input.leftHeld = false;
        Input.mouseX = Input.mouseY = 0;
        // TearDown passes nullptr again so the service effects do not keep pointing at this member
        // after the fixture is destroyed.
        setServiceEffects(&effects);
        // A fixed seed makes any random times the tests meet the same on every run.
        SeedRandom(7);
    }
    void TearDown() override {
        setServiceEffects(nullptr);
        Tuning = *savedTuning_;
        ResetGameCounters();
        Input.leftHeld = false;
    }

    // Every person gets the same type and colour; slots past the head count keep their
    // PlannedGroup defaults.
    static PlannedGroup Record(int people, int colour = 1, int type = 0) {
        PlannedGroup r;
        r.people = people;
        for (int i = 0; i < people; ++i) {
            r.types[i] = type;
            r.colours[i] = colour;
        }
        return r;
    }
    static std::unique_ptr<CTable> Table(int seats, int number = 1, int chairColour = 0) {
        PlannedTable t;
        t.number = number;
        t.seats = seats;
        t.cell = GridCell(20, 20);  // centre (328, 328)
        for (int& c : t.colours) c = chairColour;
        return std::make_unique<CTable>(t, 1);
    }
    // One call per update, so a count given here is the number of game steps the tests reason
    // about.
    static void Steps(CPeople& g, int n) {
        for (int i = 0; i < n; ++i) g.Update();
    }
    static void Steps(CTable& t, int n) {
        for (int i = 0; i < n; ++i) t.Update();
    }

    // Grabs the group's first figure, previews it on seat 0 of the table and lets go.
    void SeatByMouse(CPeople& g, CTable& table, DragState& drag) {
        g.SetDragState(&drag);
        table.SetDragState(&drag);
        g.figureUnderMouse = 0;
        // Holding the button while figure 0 is under the mouse makes the next Update grab the
        // group; releasing it after the preview makes the following Update drop it on the hovered
        // seat.
        Input.leftHeld = true;
        g.Update();
        ASSERT_TRUE(g.Dragged());
        PreviewOn(g, table, drag);
        Input.leftHeld = false;
        g.Update();
    }
    void PreviewOn(CPeople& g, CTable& table, DragState& drag) {
        drag.dropTarget = &table;
        table.hovered = true;
        Input.mouseX = static_cast<int>(table.position.x) - 20;  // the first column, top row
        Input.mouseY = static_cast<int>(table.position.y) - 20;
        table.FindHoveredSeat();
        g.Update();
    }

    EffectRecorder effects;

private:
    std::unique_ptr<GameTuning> savedTuning_;
};
