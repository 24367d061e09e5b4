#pragma once

// The parts of the JSON reader, private to the package.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tablo/tablo.h"
#include "temel/hata.h"

namespace tablo {

// Every key of a file, each once, in the order of its first appearance in the text. A
// key's number is its place in that order, so ordering keys by number orders them by
// appearance.
class anahtarSirasi {
 public:
  using No = std::size_t;

  anahtarSirasi() = default;
  // Moved only: `sira_` points into the map, which a copy would not bring along.
  anahtarSirasi(anahtarSirasi&&) = default;
  anahtarSirasi& operator=(anahtarSirasi&&) = default;

  // The key's number, given a new one when the key is met for the first time.
  No ekle(std::string_view anahtar);
  std::optional<No> bul(std::string_view anahtar) const;
  const std::string& operator[](No no) const { return *sira_[no]; }
  std::size_t size() const { return sira_.size(); }

 private:
  struct ozet {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, No, ozet, std::equal_to<>> numaralar_;
  // The keys of `numaralar_` by number; a map's keys stay where they are as it grows.
  std::vector<const std::string*> sira_;
};

// The first value of a JSON text, decoded and held flat, one entry per value with the
// root first. Numbers keep their text as written, which a float would not.
class jsonBelge {
 public:
  // Every offset and count of the document is at most the content's size, which
  // `jsonCoz` keeps below 4 GiB, so 32 bits hold them and an entry takes 16 bytes.
  using No = std::uint32_t;
  static constexpr No kKok = 0;
  enum class Tur : std::uint8_t { Bos, Mantik, Sayi, Metin, Liste, Nesne };

  Tur tur(No deger) const { return dugumler_[deger].tur; }
  // Of a scalar: empty for null, "true" or "false", a number as written, a string as
  // decoded (not trimmed).
  std::string_view metin(No deger) const;
  // Of a list: its elements in order. Of an object: its member values ordered by key
  // number, one per key; a key written twice keeps its last value.
  std::span<const No> elemanlar(No deger) const;
  // The key number of an object's member value.
  anahtarSirasi::No anahtar(No uye) const { return dugumler_[uye].anahtar; }
  std::optional<No> uye(No nesne, anahtarSirasi::No anahtar) const;
  std::optional<No> uye(No nesne, std::string_view anahtar) const;
  const anahtarSirasi& anahtarlar() const { return anahtarlar_; }

  // Gives back the memory of what the rows no longer need once the row of the record
  // `kayit` (an object or list) is built: the values numbered below it, its ancestors
  // included, and the member lists of the values that ended before it did. Only the
  // member lists of its ancestors, which end after it, stay readable. The table takes
  // over the memory released this way instead of touching new pages.
  void birak(No kayit);

 private:
  class kurucu;
  friend temel::HataVeya<jsonBelge> jsonCoz(std::string_view icerik);

  struct dugum {
    Tur tur;
    // A scalar written without escapes is its own text, seen in the content.
    bool icerikte = false;
    // A container's members begin here in block `bas` of `elemanlar_`.
    std::uint16_t kayma = 0;
    std::uint32_t anahtar;
    // A scalar's text in the content or in `metinler_`, or a container's block of
    // members; the length of the text, or the number of members.
    std::uint32_t bas = 0;
    std::uint32_t uzun = 0;
  };
  static_assert(sizeof(dugum) == 16);

  // The entries in blocks of 64 KiB: the heap gives such blocks back to later small
  // allocations once released, and growing never copies.
  class dugumListesi {
   public:
    const dugum& operator[](No no) const { return bloklar_[no >> kKaydir][no & (kBlok - 1)]; }
    dugum& operator[](No no) { return bloklar_[no >> kKaydir][no & (kBlok - 1)]; }
    No size() const { return sayi_; }
    void push_back(const dugum& d);
    // Releases the blocks that hold only entries numbered below `ilk`.
    void birak(No ilk);

   private:
    static constexpr unsigned kKaydir = 12;
    static constexpr No kBlok = No{1} << kKaydir;
    std::vector<std::unique_ptr<dugum[]>> bloklar_;
    No sayi_ = 0;
    // The blocks before this one are released.
    std::size_t birakilan_ = 0;
  };

  // The containers' member lists in blocks of 64 KiB, released like the entries. A
  // list never straddles two blocks, so each is one span; a list longer than a block
  // has one of its own. Blocks follow one another in the order their lists were added.
  class uyeListesi {
   public:
    struct yer {
      std::uint32_t blok;
      std::uint16_t kayma;
    };
    // The place of the list added; of an empty list, the place the next list would
    // take at the earliest.
    yer ekle(std::span<const No> uyeler);
    std::span<const No> liste(yer y, std::uint32_t uzun) const;
    // Releases the blocks before block `blok`.
    void birak(std::uint32_t blok);

   private:
    static constexpr std::size_t kBlok = std::size_t{1} << 14;
    std::vector<std::unique_ptr<No[]>> bloklar_;
    // Of the last block; a full block takes no further list.
    std::size_t dolu_ = kBlok;
    std::size_t birakilan_ = 0;
  };

  dugumListesi dugumler_;
  uyeListesi elemanlar_;
  std::string_view icerik_;
  // The texts that differ from what the content writes: strings with escapes.
  std::string metinler_;
  anahtarSirasi anahtarlar_;
};

// Decodes the first JSON value of the content; a leading byte-order mark is skipped and
// whatever follows the value is not read. The document views the content, which must
// outlive it.
temel::HataVeya<jsonBelge> jsonCoz(std::string_view icerik);

// The cell texts of a document's values; the writer keeps its working room from one
// cell to the next.
class jsonHucreYazici {
 public:
  explicit jsonHucreYazici(const jsonBelge& belge) : belge_(belge) {}
  std::string operator()(jsonBelge::No deger);

 private:
  // An open container: its members in writing order are `sira_` from `bas` on.
  struct acik {
    std::size_t bas = 0;
    std::size_t sonraki = 0;
    bool nesne = false;
  };
  std::string yalin(jsonBelge::No kok);

  const jsonBelge& belge_;
  std::vector<acik> yigin_;
  std::vector<jsonBelge::No> sira_;
  std::string cikti_;
};

// The cell text of a value.
std::string jsonDeger(const jsonBelge& belge, jsonBelge::No deger);

// The paging of a paged listing, read from its top-level object.
std::optional<APISayfa> sayfaBilgisi(const jsonBelge& belge, jsonBelge::No nesne);

}  // namespace tablo
