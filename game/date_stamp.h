#pragma once

#include <memory>

/// A calendar stamp of a record: local date and time, every field 0 until set.
class DateStamp {
  public:
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    int GetYear() const { return year; }
    int GetMonth() const { return month; }
    int GetDay() const { return day; }
    int GetHour() const { return hour; }
    int GetMinute() const { return minute; }
    int GetSecond() const { return second; }
    void SetYear(int i) { year = i; }
    void SetMonth(int i) { month = i; }
    void SetDay(int i) { day = i; }
    void SetHour(int i) { hour = i; }
    void SetMinute(int i) { minute = i; }
    void SetSecond(int i) { second = i; }
    void InitDate() { year = month = day = hour = minute = second = 0; }

    friend bool operator==(const DateStamp&, const DateStamp&) = default;
};

/// A record slot's stamp. A stamp never changes once it is made, so slots share it: the stamp of
/// one game over sits in every slot that game set, and moving a record down the list moves the
/// reference with it. Reads like the stamp itself.
class DateStampRef {
  public:
    /// A slot of its own, all zero.
    DateStampRef() : m_Stamp(std::make_shared<const DateStamp>()) {}
    /// A new stamp object holding `stamp`.
    DateStampRef(const DateStamp& stamp) : m_Stamp(std::make_shared<const DateStamp>(stamp)) {}

    const DateStamp& operator*() const { return *m_Stamp; }
    const DateStamp* operator->() const { return m_Stamp.get(); }
    operator const DateStamp&() const { return *m_Stamp; }

    int GetYear() const { return m_Stamp->GetYear(); }
    int GetMonth() const { return m_Stamp->GetMonth(); }
    int GetDay() const { return m_Stamp->GetDay(); }
    int GetHour() const { return m_Stamp->GetHour(); }
    int GetMinute() const { return m_Stamp->GetMinute(); }
    int GetSecond() const { return m_Stamp->GetSecond(); }

    /// Whether both slots hold the very same stamp object.
    bool sameStampAs(const DateStampRef& other) const { return m_Stamp == other.m_Stamp; }

  private:
    std::shared_ptr<const DateStamp> m_Stamp;
};
