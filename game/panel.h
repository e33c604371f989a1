#pragma once

#include "game/game_constants.h"

/// One cell of the board. The kind, plate and flags belong to the piece in it; the position, row
/// indices and counters belong to the cell. Moving a piece exchanges only `cake` and `color`.
class Panel : public GameConstants {
  public:
    // Declaration order is part of the trace's contract.
    int cake = 0;
    int color = 0;
    int cakeState = OFF;
    int xPosition = 0;
    int yPosition = 0;
    int xRow = 0;
    int yRow = 0;
    int deleteCount = 0;
    int fallCount = 0;
    bool waiting = false;
    bool xdel = false;
    bool ydel = false;
    bool notDeletedYet = true;
    int point = 0;
    int combo = 0;

    /// Empties the cell; its position and row indices stay.
    void initCake();
    void SetCakeAndColor(int cak, int col);
    /// Left and top edges inside, right and bottom edges outside.
    bool isTouched(int touchedPointX, int touchedPointY) const;

    void MinusDeleteCount() { deleteCount -= 1; }
    void AddFallCount(int add) { fallCount += add; }

    int GetCake() const { return cake; }
    void SetCake(int i) { cake = i; }
    int GetColor() const { return color; }
    void SetColor(int i) { color = i; }
    int GetCakeState() const { return cakeState; }
    void SetCakeState(int i) { cakeState = i; }
    int GetFallCount() const { return fallCount; }
    void SetFallCount(int i) { fallCount = i; }
    bool IsXdel() const { return xdel; }
    void SetXDel(bool b) { xdel = b; }
    bool IsYdel() const { return ydel; }
    void SetYDel(bool b) { ydel = b; }
    int GetPoint() const { return point; }
    void SetPoint(int i) { point = i; }
    int GetCombo() const { return combo; }
    void SetCombo(int i) { combo = i; }
    void SetWaiting(bool b) { waiting = b; }
    bool isWaiting() const { return waiting; }
    bool IsWaiting() const { return waiting; }
    int GetDeleteCount() const { return deleteCount; }
    void SetDeleteCount(int i) { deleteCount = i; }
    bool IsNotDeletedYet() const { return notDeletedYet; }
    void SetNotDeletedYet(bool b) { notDeletedYet = b; }
    int getXPosition() const { return xPosition; }
    void setXPosition(int i) { xPosition = i; }
    int getYPosition() const { return yPosition; }
    void setYPosition(int i) { yPosition = i; }
    int getXRow() const { return xRow; }
    void setXRow(int i) { xRow = i; }
    int getYRow() const { return yRow; }
    void setYRow(int i) { yRow = i; }
};
