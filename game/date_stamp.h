#pragma once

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
