/*
 * Builds a minimal one-sheet XLSX workbook in memory and returns its bytes. xlsxDosyasi renders
 * the five package parts as XML strings (content types, package relationships, workbook, workbook
 * relationships and sheet) and hands them in that order to arsiv, which writes a libzip archive
 * into a growable buffer source. arsiv::bitir then closes the archive and reads the finished bytes
 * back. Every cell is an inline string, so no shared-strings or styles part is needed. Entries are
 * deflated and stamped with a fixed time, so equal input gives equal bytes, and any libzip failure
 * becomes std::logic_error.
 */
#include <zip.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ornek/ajans/yazim_ic.h"

namespace ornek::ajans {

namespace {

constexpr std::string_view kBildirim = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
constexpr std::string_view kAna = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kIliski =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kPaketIliskisi =
    "http://schemas.openxmlformats.org/package/2006/relationships";

// Cell text as XML character data; tabs and line ends as references, so that no reader
// normalises them away.
std::string xmlMetni(std::string_view s) {
  std::string sonuc;
  for (const char c : s) {
    switch (c) {
      case '&':
        sonuc += "&amp;";
        break;
      case '<':
        sonuc += "&lt;";
        break;
      case '>':
        sonuc += "&gt;";
        break;
      case '"':
        sonuc += "&quot;";
        break;
      case '\'':
        sonuc += "&apos;";
        break;
      case '\t':
        sonuc += "&#9;";
        break;
      case '\n':
        sonuc += "&#10;";
        break;
      case '\r':
        sonuc += "&#13;";
        break;
      // Any other byte is copied as is, so each byte of a multi-byte UTF-8 character passes
      // through unchanged.
      default:
        sonuc += c;
    }
  }
  return sonuc;
}

// The part holds a single relationship with id rId1. Its Type is the relationships namespace, then
// "/", then tur, so "worksheet" gives ".../relationships/worksheet"; the workbook's sheet element
// points at that rId1.
std::string iliskiler(std::string_view tur, std::string_view hedef) {
  return std::string(kBildirim) + "<Relationships xmlns=\"" + std::string(kPaketIliskisi) +
         "\"><Relationship Id=\"rId1\" Type=\"" + std::string(kIliski) + "/" + std::string(tur) +
         "\" Target=\"" + std::string(hedef) + "\"/></Relationships>";
}

// Rows are numbered from 1 in table order, header included, and a cell reference is column letters
// plus row number, so the third field of the second row is "C2". Every cell is an inline string,
// so numbers stay text and an empty field is still written as an empty cell.
std::string sayfaXml(const satirlar_t& satirlar) {
  std::string xml =
      std::string(kBildirim) + "<worksheet xmlns=\"" + std::string(kAna) + "\"><sheetData>";
  for (std::size_t i = 0; i < satirlar.size(); ++i) {
    const std::string satir = std::to_string(i + 1);
    xml += "<row r=\"" + satir + "\">";
    for (std::size_t j = 0; j < satirlar[i].size(); ++j)
      xml += "<c r=\"" + sutun(static_cast<int>(j + 1)) + satir + "\" t=\"inlineStr\"><is><t>" +
             xmlMetni(satirlar[i][j]) + "</t></is></c>";
    xml += "</row>";
  }
  return xml + "</sheetData></worksheet>";
}

// An archive built in memory; the entries' bytes must outlive it until it is closed.
class arsiv {
 public:
  arsiv() {
    zip_error_init(&hata_);
    // An empty source that grows as the archive writes into it; ZIP_TRUNCATE below starts the
    // archive with no entries.
    bellek_ = zip_source_buffer_create(nullptr, 0, 0, &hata_);
    if (bellek_ == nullptr) basarisiz();
    // The archive frees its source when it closes; the bytes are read after that.
    zip_source_keep(bellek_);
    zip_ = zip_open_from_source(bellek_, ZIP_TRUNCATE, &hata_);
    if (zip_ == nullptr) basarisiz();
  }
  // The archive is discarded only when bitir has not closed it; the reference kept in the
  // constructor is then dropped.
  ~arsiv() {
    if (zip_ != nullptr) zip_discard(zip_);
    if (bellek_ != nullptr) zip_source_free(bellek_);
    zip_error_fini(&hata_);
  }
  arsiv(const arsiv&) = delete;
  arsiv& operator=(const arsiv&) = delete;

  // With 0 as its last argument, zip_source_buffer points at veri's bytes without copying them,
  // and they are read only at zip_close. With flags 0, adding a name that is already present fails
  // and throws. After a failed add the source still belongs to the caller, hence the free.
  void ekle(const std::string& ad, const std::string& veri) {
    zip_source_t* kaynak = zip_source_buffer(zip_, veri.data(), veri.size(), 0);
    if (kaynak == nullptr) basarisiz();
    const zip_int64_t i = zip_file_add(zip_, ad.c_str(), kaynak, 0);
    if (i < 0) {
      zip_source_free(kaynak);
      basarisiz();
    }
    // A fixed time (1 January 1980, the format's first day): the same data gives the
    // same bytes, and nothing here reads the clock.
    const auto girdi = static_cast<zip_uint64_t>(i);
    // In 1 << 5 | 1 the day 1 sits in the low five bits and the month 1 starts at bit 5, with 0
    // years above 1980; time 0 is midnight.
    if (zip_set_file_compression(zip_, girdi, ZIP_CM_DEFLATE, 0) != 0 ||
        zip_file_set_dostime(zip_, girdi, 0, 1 << 5 | 1, 0) != 0)
      basarisiz();
  }

  // Call once, after every ekle: zip_close compresses and writes all entries into bellek_. zip_ is
  // cleared only after a successful close, so a failed close is still discarded by the destructor.
  std::string bitir() {
    if (zip_close(zip_) != 0) basarisiz();
    zip_ = nullptr;
    if (zip_source_open(bellek_) != 0) basarisiz();
    std::string sonuc;
    char tampon[64 * 1024];
    zip_int64_t n;
    while ((n = zip_source_read(bellek_, tampon, sizeof tampon)) > 0)
      sonuc.append(tampon, static_cast<std::size_t>(n));
    // The source is closed before n is checked, so a read error still leaves it closed.
    zip_source_close(bellek_);
    if (n < 0) basarisiz();
    return sonuc;
  }

 private:
  // Building an archive in memory fails only when the program itself is at fault.
  [[noreturn]] static void basarisiz() {
    throw std::logic_error("örnek çalışma kitabı yazılamadı");
  }

  zip_error_t hata_;
  zip_source_t* bellek_ = nullptr;
  zip_t* zip_ = nullptr;
};

}  // namespace

std::string xlsxDosyasi(std::string_view sayfa, const satirlar_t& satirlar) {
  const std::string ana = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
  const std::vector<std::pair<std::string, std::string>> parcalar{
      {"[Content_Types].xml",
       std::string(kBildirim) +
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" "
           "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
           ana +
           "sheet.main+xml\"/><Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" +
           ana + "worksheet+xml\"/></Types>"},
      {"_rels/.rels", iliskiler("officeDocument", "xl/workbook.xml")},
      {"xl/workbook.xml", std::string(kBildirim) + "<workbook xmlns=\"" + std::string(kAna) +
                              "\" xmlns:r=\"" + std::string(kIliski) + "\"><sheets><sheet name=\"" +
                              xmlMetni(sayfa) +
                              "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels", iliskiler("worksheet", "worksheets/sheet1.xml")},
      {"xl/worksheets/sheet1.xml", sayfaXml(satirlar)},
  };
  // a is declared after parcalar so that it is destroyed first, because ekle leaves pointers into
  // parcalar's strings until bitir closes the archive.
  arsiv a;
  for (const auto& [ad, veri] : parcalar) a.ekle(ad, veri);
  return a.bitir();
}

}  // namespace ornek::ajans
