#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

namespace art {

/// A review sheet: every sprite scaled into a cell over a checkerboard (so transparency shows),
/// with its name and size written under it.
class ContactSheet {
  public:
    ContactSheet(int count, int columns, int cellSize);
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    void add(int slot, const std::string& name, cairo_surface_t* sprite);
    void save(const std::filesystem::path& file);

  private:
    int m_Columns;
    int m_Cell;
    cairo_surface_t* m_Surface;
};

}  // namespace art
