/*
 * Tests reading a JSON export into a Tablo: each record becomes a row, and the keys become columns
 * in the order they first appear in the text. One level of nested objects is flattened into
 * key.sub columns, and deeper values are kept as compact JSON text. Every case goes through oku,
 * or Oku with a file read by DosyaOku, and then checks headers, cells, number flags and paging.
 * Failing reads are compared by their full message text through hatasi. The cases cover wrapper
 * keys, cell formatting, record-shape and syntax errors with their positions, encoding faults,
 * deep nesting, and the cell and row limits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tablo/deneme_dosyasi_test.h"
#include "tablo/isaret_test.h"
#include "tablo/tablo.h"
#include "temel/bicim.h"

namespace tablo {
namespace {

using deneme::DosyaOku;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Satirlar = std::vector<std::vector<std::string>>;
using Bayraklar = deneme::IsaretSatirlari;
using deneme::SayiBayraklari;

// Always passes the name "liste.json" and an empty third argument, so every expected message here
// starts with "liste.json: " and Ad equals that name.
temel::HataVeya<Tablo> oku(std::string_view icerik) { return OkuSayfa("liste.json", icerik, ""); }

// The error text of a read that must fail.
std::string hatasi(std::string_view icerik) {
  const auto t = oku(icerik);
  // A read that should fail but succeeds returns "(okundu)" instead of calling error(). The
  // EXPECT_EQ then fails on the text rather than on a missing error.
  if (t) return "(okundu)";
  return t.error().Metin();
}

// Columns are the union of keys in first-seen order, so "c" appears only in the second record and
// still gets the third column. Keys a record lacks give empty cells. Only the JSON number 1 is
// flagged numeric; the string "x" and the boolean true are not. Yer numbers records from 1.
TEST(JsonOku, KayitlarSutunVeSatirOlur) {
  const auto t = oku(R"([{"a": 1, "b": "x"}, {"b": "y", "c": true}])");
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_EQ(t->Ad, "liste.json");
  EXPECT_THAT(t->Basliklar, ElementsAre("a", "b", "c"));
  EXPECT_EQ(t->Satirlar, (Satirlar{{"1", "x", ""}, {"", "y", "true"}}));
  EXPECT_EQ(SayiBayraklari(*t), (Bayraklar{{true, false, false}, {false, false, false}}));
  EXPECT_EQ(deneme::TarihBayraklari(*t), Bayraklar(2, std::vector<bool>(3, false)));
  EXPECT_THAT(t->Kaynak, IsEmpty());
  EXPECT_FALSE(t->APISayfa);
  EXPECT_EQ(t->Yer(0), "kayıt 1");
  EXPECT_EQ(t->Yer(1), "kayıt 2");
}

TEST(JsonOku, BosListeBosTablo) {
  // A bare empty list and an empty "content" wrapper both give an empty table. Kayit is still set,
  // so the result counts as a record listing.
  for (const std::string icerik : {"[]", R"({"content": []})"}) {
    const auto t = oku(icerik);
    ASSERT_TRUE(t) << icerik << ": " << t.error().Metin();
    EXPECT_THAT(t->Basliklar, IsEmpty()) << icerik;
    EXPECT_THAT(t->Satirlar, IsEmpty()) << icerik;
    EXPECT_TRUE(t->Kayit) << icerik;
  }
}

TEST(JsonOku, SayfaliListeler) {
  struct Ornek {
    std::string icerik;
    std::string deger;  // the cell of the one record read
    std::optional<APISayfa> sayfa;
  };
  // Traced outcomes: the wrapper case with data, items and content takes content's 6, so content
  // wins over the other two. 9223372036854775808 is one past INT64_MAX, so totalElements fails and
  // there is no page. -9223372036854775808 is exactly INT64_MIN and is accepted. Page
  // 99999999999999999999 clamps to INT64_MAX and size -99999999999999999999 to INT64_MIN. The
  // values 1.5, "10", 1e2 and null all give 0.
  const Ornek ornekler[] = {
      {R"({"content": [{"a": 1}], "totalPages": 3, "totalElements": 250, "page": 0,
           "size": 100})",
       "1", APISayfa{.No = 0, .Boyut = 100, .Toplam = 3, .Kayit = 250}},
      // A null record list counts as missing; the next key is tried.
      {R"({"content": null, "items": [{"a": 2}]})", "2", std::nullopt},
      {R"({"data": [{"a": 3}], "items": null})", "3", std::nullopt},
      {R"({"data": [{"a": 4}], "items": [{"a": 5}], "content": [{"a": 6}]})", "6", std::nullopt},
      // Paging needs both totals; page and size default to 0.
      {R"({"content": [{"a": 1}], "totalPages": 3})", "1", std::nullopt},
      {R"({"content": [{"a": 1}], "totalElements": 250})", "1", std::nullopt},
      {R"({"items": [{"a": 1}], "totalPages": 1, "totalElements": 1})", "1",
       APISayfa{.No = 0, .Boyut = 0, .Toplam = 1, .Kayit = 1}},
      // Totals must be whole numbers within 64 bits.
      {R"({"items": [{"a": 1}], "totalPages": 3.0, "totalElements": 1})", "1", std::nullopt},
      {R"({"items": [{"a": 1}], "totalPages": 1, "totalElements": 1e2})", "1", std::nullopt},
      {R"({"items": [{"a": 1}], "totalPages": "3", "totalElements": 1})", "1", std::nullopt},
      {R"({"items": [{"a": 1}], "totalPages": 1, "totalElements": 9223372036854775808})", "1",
       std::nullopt},
      {R"({"items": [{"a": 1}], "totalPages": -1, "totalElements": -9223372036854775808})", "1",
       APISayfa{.No = 0, .Boyut = 0, .Toplam = -1, .Kayit = INT64_MIN}},
      // Page and size: 0 unless whole, the nearest limit past 64 bits.
      {R"({"items": [{"a": 1}], "totalPages": 1, "totalElements": 1,
           "page": 99999999999999999999, "size": -99999999999999999999})",
       "1", APISayfa{.No = INT64_MAX, .Boyut = INT64_MIN, .Toplam = 1, .Kayit = 1}},
      {R"({"items": [{"a": 1}], "totalPages": 1, "totalElements": 1, "page": 1.5,
           "size": "10"})",
       "1", APISayfa{.No = 0, .Boyut = 0, .Toplam = 1, .Kayit = 1}},
      {R"({"items": [{"a": 1}], "totalPages": 1, "totalElements": 1, "page": 1e2,
           "size": null})",
       "1", APISayfa{.No = 0, .Boyut = 0, .Toplam = 1, .Kayit = 1}},
  };
  // Every case holds one record with the single key "a", so the table is always one row with one
  // cell.
  for (const auto& o : ornekler) {
    const auto t = oku(o.icerik);
    ASSERT_TRUE(t) << o.icerik << ": " << t.error().Metin();
    EXPECT_EQ(t->Satirlar, (Satirlar{{o.deger}})) << o.icerik;
    EXPECT_EQ(t->APISayfa, o.sayfa) << o.icerik;
  }
}

TEST(JsonOku, IcIceNesnelerBirDuzeyAcilir) {
  const auto t = oku(R"([
    {"id": 7, "tutar": {"brut": "10,00", "net": 9.50, "ek": {"not": "<b>", "kdv": 1.80}}},
    {"id": 8, "tutar": null},
    {"id": 9},
    {"id": 10, "tutar": {"net": 1, "yeni": 2}}
  ])");
  ASSERT_TRUE(t) << t.error().Metin();
  // Sub-keys that only later objects have get no column; a second level stays JSON.
  EXPECT_THAT(t->Basliklar, ElementsAre("id", "tutar.brut", "tutar.net", "tutar.ek"));
  EXPECT_EQ(t->Satirlar, (Satirlar{
                             {"7", "10,00", "9.50", R"({"kdv":1.80,"not":"\u003cb\u003e"})"},
                             {"8", "", "", ""},
                             {"9", "", "", ""},
                             {"10", "", "1", ""},
                         }));
  // Only "id" and tutar.net carry numbers. "10,00" is a JSON string, so tutar.brut is never
  // numeric, and the JSON-text column is not either.
  EXPECT_EQ(SayiBayraklari(*t), (Bayraklar{
                                    {true, false, true, false},
                                    {true, false, false, false},
                                    {true, false, false, false},
                                    {true, false, true, false},
                                }));
}

TEST(JsonOku, SutunlarAnahtarlarinMetindekiSirasiyla) {
  // "net" first appears in the wrapper, so tutar.net comes before tutar.brut; "a" is
  // first written in the second record and "c" in the third.
  const auto t = oku(R"({"meta": {"net": 0}, "content": [
    {"b": 1, "tutar": {"brut": 2, "net": 3}},
    {"a": 4, "b": 5},
    {"c": 6, "a": 7}
  ]})");
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_THAT(t->Basliklar, ElementsAre("b", "tutar.net", "tutar.brut", "a", "c"));
  // Cells land by column name, so the third record's "c":6, "a":7 fill the last two columns even
  // though they are written in reverse order.
  EXPECT_EQ(t->Satirlar,
            (Satirlar{{"1", "3", "2", "", ""}, {"5", "", "", "4", ""}, {"", "", "", "7", "6"}}));
}

// Rows are built while the document gives back the values and member lists of earlier
// records: every row of a long listing must still come from its own record, and a
// fault found in the last record must still name it. The listing itself, and one
// record's list, are longer than a block of member lists; some records are empty.
TEST(JsonOku, UzunListedeHerSatirKendiKaydindan) {
  // 20,000 records. Record 7,000 holds a 20,000-number list in ic.b, longer than one block of
  // member lists.
  constexpr int kKayit = 20'000;
  constexpr int kUzunListeli = 7'000;
  std::string uzunListe = "[0";
  for (int i = 1; i < 20'000; ++i) uzunListe += "," + std::to_string(i);
  uzunListe += "]";
  // Every thousandth record (999, 1999, …) is {}: twenty empty records, each expected as a row of
  // four empty strings.
  const auto bos = [](int i) { return i % 1'000 == 999; };
  // The list is written compact with "c" before "ç" in byte order, so the expected cell equals the
  // input text unchanged.
  const auto liste = [&](int i, std::string_view ad) {
    if (i == kUzunListeli) return uzunListe;
    return temel::Bicimle(R"([%d,{"c":null,"%s":"%d"}])", i, ad, i);
  };

  std::string icerik = R"({"page":0,"content":[)";
  for (int i = 0; i < kKayit; ++i) {
    if (i) icerik += ",";
    // The "s" value " ş %d " is expected back trimmed as "ş %d".
    icerik += bos(i) ? "{}"
                     : temel::Bicimle(R"({"no":%d,"ic":{"a":"x%d","b":%s},"s":" ş %d "})", i, i,
                                      liste(i, "\u00e7"), i);
  }
  // The tail closes the list and gives both totals. "page" is 0 and "size" is absent, so the
  // expected page has Boyut 0.
  const std::string son = R"(],"totalPages":1,"totalElements":20000})";

  const auto t = oku(icerik + son);
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_THAT(t->Basliklar, ElementsAre("no", "ic.a", "ic.b", "s"));
  ASSERT_EQ(t->Satirlar.size(), static_cast<std::size_t>(kKayit));
  for (int i = 0; i < kKayit; ++i) {
    const auto satir = bos(i)
                           ? std::vector<std::string>(4)
                           : std::vector<std::string>{std::to_string(i), temel::Bicimle("x%d", i),
                                                      liste(i, "ç"), temel::Bicimle("ş %d", i)};
    ASSERT_EQ(t->Satirlar[static_cast<std::size_t>(i)], satir) << "kayıt " << i + 1;
  }
  EXPECT_EQ(t->APISayfa, (APISayfa{.No = 0, .Boyut = 0, .Toplam = 1, .Kayit = 20'000}));

  // A 20,001st record whose "ic" is a list, while earlier records had an object there. The message
  // must name record 20001 even though it is the last one read.
  EXPECT_EQ(hatasi(icerik + R"(,{"no":-1,"ic":[7,8]})" + son),
            R"(liste.json: kayıt 20001: "ic" alanı başka kayıtlarda nesne, bu kayıtta düz değer )"
            R"(([7,8]); belgelenen dışa aktarımlardan biri değil)");
}

TEST(JsonOku, NoktaliAdlar) {
  // A key written with a full stop fills the flattened column of that name first.
  auto t = oku(R"([{"t": {"a": 1}}, {"t.a": 2, "t": {"a": 3}}, {"t": {"a": 4}}])");
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_THAT(t->Basliklar, ElementsAre("t.a"));
  EXPECT_EQ(t->Satirlar, (Satirlar{{"1"}, {"2"}, {"4"}}));

  // A plain column named key.sub is also filled from the sub-key of a later object.
  t = oku(R"([{"t.a": 1}, {"t": {"a": 2}}])");
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_THAT(t->Basliklar, ElementsAre("t.a"));
  EXPECT_EQ(t->Satirlar, (Satirlar{{"1"}, {"2"}}));

  // A flattened key that holds a full stop itself still finds its sub-values.
  t = oku(R"([{"odeme.bilgi": {"tutar": 5, "kdv.oran": 20}}])");
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_THAT(t->Basliklar, ElementsAre("odeme.bilgi.tutar", "odeme.bilgi.kdv.oran"));
  EXPECT_EQ(t->Satirlar, (Satirlar{{"5", "20"}}));
}

TEST(JsonOku, HucreMetinleri) {
  struct Ornek {
    std::string deger;  // JSON text of the value
    std::string hucre;
    bool sayi;
  };
  // Numbers keep their exact text and stay numeric even when they are past uint64, below int64 or
  // underflow a double. The string "12" and the booleans are text, and null is an empty,
  // non-numeric cell. In list cells, a repeated key keeps only its last value.
  const Ornek ornekler[] = {
      // Numbers stay as written.
      {"1234.560", "1234.560", true},
      {"1e3", "1e3", true},
      {"1E+2", "1E+2", true},
      {"-0", "-0", true},
      {"-0.0", "-0.0", true},
      {"0", "0", true},
      {"18446744073709551615", "18446744073709551615", true},
      {"18446744073709551616", "18446744073709551616", true},
      {"-9223372036854775808", "-9223372036854775808", true},
      {"-9223372036854775809", "-9223372036854775809", true},
      {"1e-400", "1e-400", true},
      // Strings are trimmed of Unicode white space, and stay text.
      {R"(" \u00a0Ödeme Tutarı\t")", "Ödeme Tutarı", false},
      {R"("12")", "12", false},
      {"true", "true", false},
      {"false", "false", false},
      {"null", "", false},
      // Lists: compact, object keys in byte order, numbers as written, <>& escaped.
      {"[]", "[]", false},
      {R"([1.50, "a\"b\\", null, true, {"b": 1, "a": [2e0], "Z": {}, "ç": 0}])",
       R"([1.50,"a\"b\\",null,true,{"Z":{},"a":[2e0],"b":1,"ç":0}])", false},
      {R"(["<a href='x'>&amp;</a>"])", R"(["\u003ca href='x'\u003e\u0026amp;\u003c/a\u003e"])",
       false},
      {R"(["\u0001\n\t/é€😀 ", " \ud83d\ude00"])", R"(["\u0001\n\t/é€😀 "," 😀"])", false},
      {R"([{"a": 1, "a": 2}])", R"([{"a":2}])", false},
      // Every other control character as \u00xx in lowercase, DEL as it is, escaped keys.
      {R"([{"k\"<": "\b\f\r\u001f\u007f\/"}])",
       R"([{"k\"\u003c":"\b\f\r\u001f)"
       "\x7f"
       R"(/"}])",
       false},
  };
  for (const auto& o : ornekler) {
    // Each value is the only field "v" of a single record, so cell (0, 0) and its flag are all
    // that is checked.
    const std::string icerik = R"([{"v": )" + o.deger + "}]";
    const auto t = oku(icerik);
    ASSERT_TRUE(t) << icerik << ": " << t.error().Metin();
    EXPECT_EQ(t->Satirlar, (Satirlar{{o.hucre}})) << icerik;
    EXPECT_EQ(t->SayiMi(0, 0), o.sayi) << icerik;
  }
}

TEST(JsonOku, DuzSutundakiNesneJsonMetniOlur) {
  // The first record decides that "v" is a plain column.
  const auto t = oku(R"([{"v": 1}, {"v": {"b": "<", "a": 2}}, {"v": 3, "v": 4}])");
  ASSERT_TRUE(t) << t.error().Metin();
  // The object in the second record becomes compact JSON with keys sorted and < escaped. In the
  // third record, the repeated "v" keeps its last value, 4.
  EXPECT_EQ(t->Satirlar, (Satirlar{{"1"}, {R"({"a":2,"b":"\u003c"})"}, {"4"}}));
}

TEST(JsonOku, BaytSirasiIsaretiVeDegerdenSonrasi) {
  const std::string icerik = R"([{"a": "ş", "b": 2}])";
  const auto duz = oku(icerik);
  ASSERT_TRUE(duz) << duz.error().Metin();
  // A leading byte order mark is skipped, and text after the first complete value is ignored, even
  // a second list. Each variant must equal the plain read exactly.
  for (const std::string& baska :
       {"\xEF\xBB\xBF" + icerik, icerik + " sonrası okunmaz {[", "\xEF\xBB\xBF" + icerik + "[]"}) {
    const auto t = oku(baska);
    ASSERT_TRUE(t) << baska << ": " << t.error().Metin();
    EXPECT_EQ(*t, *duz) << baska;
  }
}

TEST(JsonOku, Hatalar) {
  const std::string belgelenmedi = "; belgelenen dışa aktarımlardan biri değil";
  const std::string listeYok =
      "liste.json: JSON bir liste değil ve satırları tutan content, items ya da data alanı yok "
      "(dosyadaki alanlar: %s). Belgelenen dışa aktarımlardan biri değilse program bu dosyayı "
      "okuyamaz";
  // Fills the first %s of the message with the expected key list.
  const auto alanlarla = [&](const std::string& alanlar) {
    std::string m = listeYok;
    return m.replace(m.find("%s"), 2, alanlar);
  };
  const std::string tasimiyor =
      "liste.json: JSON bir liste ya da content/items/data alanı taşımıyor";
  struct Ornek {
    std::string icerik;
    std::string hata;
  };
  // Keys in the message are sorted by byte order and listed once each, so "b" written twice
  // appears once and Z comes before b and ç. A null record shows as (). A long string is trimmed
  // and cut to 40 characters plus "…". In the last two cases, a null "tutar" does not conflict but
  // a string or a list does.
  const Ornek ornekler[] = {
      // A record list that is not a list is not looked for elsewhere.
      {R"({"content": {"a": 1}, "items": [], "ç": 1, "b": null, "Z": 2, "b": 3})",
       alanlarla("Z, b, content, items, ç")},
      {R"({"content": null, "toplam": 5})", alanlarla("content, toplam")},
      {R"({"data": "x"})", alanlarla("data")},
      {"{}", alanlarla("")},
      {"42", tasimiyor},
      {R"("metin")", tasimiyor},
      {"true", tasimiyor},
      {"null", tasimiyor},
      {R"([{"a": 1}, 5])", "liste.json: kayıt 2 bir nesne değil (5)" + belgelenmedi},
      {R"([null])", "liste.json: kayıt 1 bir nesne değil ()" + belgelenmedi},
      {R"([" 1234567890123456789012345678901234567890ç ", {}])",
       "liste.json: kayıt 1 bir nesne değil (1234567890123456789012345678901234567890…)" +
           belgelenmedi},
      {R"([{}, [1, "<a>"]])",
       R"(liste.json: kayıt 2 bir nesne değil ([1,"\u003ca\u003e"]))" + belgelenmedi},
      {R"([{"id": 7, "tutar": {"brut": 10}}, {"id": 8, "tutar": null}, {"id": 9, "tutar": " yok "}])",
       R"(liste.json: kayıt 3: "tutar" alanı başka kayıtlarda nesne, bu kayıtta düz değer (yok))" +
           belgelenmedi},
      {R"([{"t\"ş": {"a": 1}}, {"t\"ş": [1, 2]}])",
       R"(liste.json: kayıt 2: "t\"ş" alanı başka kayıtlarda nesne, bu kayıtta düz değer ([1,2]))" +
           belgelenmedi},
  };
  for (const auto& o : ornekler) EXPECT_EQ(hatasi(o.icerik), o.hata) << o.icerik;
}

TEST(JsonOku, KayitsizNesneIlkYirmiAlaniAnar) {
  const std::string mesaj =
      "JSON bir liste değil ve satırları tutan content, items ya da data alanı yok (dosyadaki "
      "alanlar: %s). Belgelenen dışa aktarımlardan biri değilse program bu dosyayı okuyamaz";
  const auto alanlarla = [&](const std::string& alanlar) {
    std::string m = mesaj;
    return m.replace(m.find("%s"), 2, alanlar);
  };
  // std::string(i < 10, '0') turns the bool into a count of 0 or 1, padding alan1 to alan01 so the
  // names sort in numeric order.
  std::string yirmi;  // alan01 ... alan20
  for (int i = 1; i <= 20; ++i)
    yirmi += (i > 1 ? ", alan" : "alan") + std::string(i < 10, '0') + std::to_string(i);

  // The expected tail says three keys past the first twenty go unnamed.
  const auto t = Oku("nesne.json", DosyaOku("kayitsiz_nesne.json"));
  ASSERT_FALSE(t);
  EXPECT_EQ(t.error().Metin(), "nesne.json: " + alanlarla(yirmi + ", … ve 3 alan daha"));

  // Twenty keys are named without a tail.
  std::string icerik = "{";
  // Keys are written from alan20 down to alan01, so the expected ascending list shows the names
  // are sorted. Exactly twenty keys get no "… ve N alan daha" tail.
  for (int i = 20; i >= 1; --i)
    icerik +=
        "\"alan" + std::string(i < 10, '0') + std::to_string(i) + (i > 1 ? "\": 1, " : "\": 1}");
  EXPECT_EQ(hatasi(icerik), "liste.json: " + alanlarla(yirmi));
}

TEST(JsonOku, SozdizimiHatalari) {
  const std::string eksik = "; dosya eksik inmiş olabilir, indirdiğiniz yerden yeniden indirin";
  const std::string bozuk = "; dosya bozuk olabilir";
  const std::string bitti = "JSON değeri tamamlanmadan dosya bitiyor" + eksik;
  const std::string listeAyraci =
      "burada listenin devamı için virgül ya da sonu için ] bekleniyordu" + bozuk;
  const std::string nesneAyraci =
      "burada nesnenin devamı için virgül ya da sonu için } bekleniyordu" + bozuk;
  const std::string sayi = "burada başlayan sayı eksik yazılmış" + bozuk;
  const std::string kacis =
      "burada başlayan metinde geçersiz bir ters bölü (\\) dizisi var" + bozuk;
  const std::string vekil =
      "burada başlayan metinde eşi olmayan bir \\u vekil kodu (D800–DFFF) var" + bozuk;
  const std::string kodlama =
      "burada başlayan metinde UTF-8 olmayan bir bayt var; dosya başka bir karakter "
      "kodlamasıyla kaydedilmiş ya da bozulmuş olabilir, indirdiğiniz yerden yeniden indirin";
  struct Ornek {
    std::string icerik;
    std::string hata;  // behind "liste.json: "
  };
  const Ornek ornekler[] = {
      {"", "satır 1, sütun 1: " + bitti},
      {"[{\"a\": 1}", "satır 1, sütun 10: " + bitti},
      {"[{\"a\": ", "satır 1, sütun 8: " + bitti},
      {"[{\"a\": 1,}]",
       "satır 1, sütun 10: burada tırnak içinde bir alan adı bekleniyordu" + bozuk},
      {"[{\"a\" 1}]",
       "satır 1, sütun 7: burada alan adından sonra iki nokta (:) bekleniyordu" + bozuk},
      {"[01]", "satır 1, sütun 3: " + listeAyraci},
      {"[1,]",
       "satır 1, sütun 4: burada bir değer (nesne, liste, metin, sayı, true, false ya da null) "
       "bekleniyordu; dosya JSON değil ya da bozuk"},
      // Columns count characters, not bytes.
      {"[{\"ş\": 1},\n {\"ğ\": 2 \"x\"}]", "satır 2, sütun 10: " + nesneAyraci},
      {"[-]", "satır 1, sütun 2: " + sayi},
      {"[1.]", "satır 1, sütun 2: " + sayi},
      {"[2e+]", "satır 1, sütun 2: " + sayi},
      {"[nul]", "satır 1, sütun 2: burada başlayan değer true, false ya da null olmalıydı" + bozuk},
      // Faults inside a text name where the text begins.
      {"{\"a\": \"x\n\"}",
       "satır 1, sütun 7: burada başlayan metinde kaçış dizisiyle yazılmamış bir denetim "
       "karakteri (satır sonu, sekme gibi) var" +
           bozuk},
      {"[\"ab\\x\"]", "satır 1, sütun 2: " + kacis},
      {"[\"\\u00g9\"]", "satır 1, sütun 2: " + kacis},
      {"[\"\\ud800\"]", "satır 1, sütun 2: " + vekil},
      {"[\"\\udc00\"]", "satır 1, sütun 2: " + vekil},
      {"[1, \"abc", "satır 1, sütun 5: burada başlayan metnin kapanış tırnağı yok" + eksik},
      {"\xEF\xBB[]", "satır 1, sütun 1: dosyanın başındaki bayt sırası işareti yarım" + bozuk},
      // Windows-1254 "Ödeme" in a value, then in a key on the second line after "ş".
      {"[{\"a\": \"\xD6"
       "deme\"}]",
       "satır 1, sütun 8: " + kodlama},
      {"[{\"a\": 1},\n {\"ş\": 1, \"\xD6"
       "deme\": 2}]",
       "satır 2, sütun 11: " + kodlama},
      // A broken sequence: a lead byte followed by plain text.
      {"[{\"a\": \"ab\xC3(\"}]", "satır 1, sütun 8: " + kodlama},
  };
  // Each expected text is the fixed file name prefix followed by the case's message.
  for (const auto& o : ornekler) EXPECT_EQ(hatasi(o.icerik), "liste.json: " + o.hata) << o.icerik;
}

// Values past double or 64-bit range are kept as written in the file. Bayraklar(5, {true, true})
// expects both columns of all five rows to be numeric.
TEST(JsonOku, FloatTasmayanSayilarYazildigiGibi) {
  const auto t = Oku("buyuk_sayilar.json", DosyaOku("buyuk_sayilar.json"));
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_THAT(t->Basliklar, ElementsAre("no", "deger"));
  EXPECT_EQ(t->Satirlar, (Satirlar{{"1", "1e400"},
                                   {"2", "-1E+400"},
                                   {"3", "1e-400"},
                                   {"4", std::string(400, '9') + ".5"},
                                   {"5", "-18446744073709551616"}}));
  EXPECT_EQ(SayiBayraklari(*t), (Bayraklar(5, {true, true})));
}

TEST(JsonOku, DerinIcIceDegerler) {
  // Far deeper than a call stack could follow one level per call.
  constexpr int kDerinlik = 100'000;
  // 100,000 nested empty lists, plus 100,000 nested {"a": objects around the number 1.
  const std::string liste = std::string(kDerinlik, '[') + std::string(kDerinlik, ']');
  std::string nesne;
  for (int i = 0; i < kDerinlik; ++i) nesne += R"({"a":)";
  nesne += "1" + std::string(kDerinlik, '}');

  const auto t = oku(R"([{"l": )" + liste + R"(, "n": )" + nesne + "}]");
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_THAT(t->Basliklar, ElementsAre("l", "n.a"));
  EXPECT_EQ(t->Satirlar[0][0], liste);
  // The "n" column flattens to n.a. substr(5, size - 6) drops the leading {"a": (five characters)
  // and one closing brace, which leaves the compact text of the inner value.
  EXPECT_EQ(t->Satirlar[0][1], nesne.substr(5, nesne.size() - 6));

  // A non-object record is quoted by its first 40 characters, all opening brackets here, followed
  // by "…".
  EXPECT_EQ(hatasi("[" + liste + "]"), "liste.json: kayıt 1 bir nesne değil (" +
                                           std::string(40, '[') +
                                           "…); belgelenen dışa aktarımlardan biri değil");
}

// Records written as {"k<from>": 1}, {"k<from+1>": 1}, ...: each brings a key of its own.
std::string ayriAnahtarlar(int kayit) {
  std::string icerik = "[";
  // Record i holds only key k<i>, so n records give n columns and n × n cells.
  for (int i = 0; i < kayit; ++i) icerik += (i ? ",{\"k" : "{\"k") + std::to_string(i) + "\":1}";
  return icerik + "]";
}

TEST(JsonOku, HucreSiniriSatirlardanOnce) {
  const std::string cokHucre =
      "liste.json: dosya bu araç için çok büyük (bir sayfada 4 milyondan fazla hücre); yalnız "
      "ilgili dönemi içeren bir dosya deneyin ya da sayfayı CSV olarak kaydedin";
  // 2,000 × 2,000 is the limit itself.
  const auto t = oku(ayriAnahtarlar(2'000));
  // 2,000 × 2,000 = 4,000,000 cells is accepted. 2,001 records give 4,004,001 cells and fail with
  // the size message.
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_EQ(t->Basliklar.size(), 2'000u);
  EXPECT_EQ(t->Satirlar.size(), 2'000u);
  // Record 1999 is the only one holding k1999, which is the last column.
  EXPECT_EQ(t->Satirlar[1999][1999], "1");
  EXPECT_EQ(hatasi(ayriAnahtarlar(2'001)), cokHucre);
  // Records keyed by order number: 400 million cells that must never be built.
  EXPECT_EQ(hatasi(ayriAnahtarlar(20'000)), cokHucre);
}

TEST(JsonOku, KayitSiniri) {
  const auto kayitlar = [](int n) {
    std::string icerik = "[{}";
    for (int i = 1; i < n; ++i) icerik += ",{}";
    return icerik + "]";
  };
  // Empty records produce rows with no columns, so no cell limit applies. 1,048,576 rows are read,
  // and one more fails with the count in the message.
  const auto t = oku(kayitlar(1'048'576));
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_EQ(t->Satirlar.size(), 1'048'576u);
  EXPECT_EQ(hatasi(kayitlar(1'048'577)),
            "liste.json: dosyada 1048577 satır var; bu araç en çok 1048576 satır okur");
}

TEST(JsonOku, PazaryeriSayfasi) {
  const auto t = Oku("hakedis.JSON", DosyaOku("hakedis_sayfa.json"));
  ASSERT_TRUE(t) << t.error().Metin();
  EXPECT_EQ(t->Ad, "hakedis.JSON");
  // The page values come from the wrapper in hakedis_sayfa.json.
  EXPECT_EQ(t->APISayfa, (APISayfa{.No = 1, .Boyut = 2, .Toplam = 4, .Kayit = 7}));
  EXPECT_THAT(t->Basliklar, ElementsAre("siparisNo", "islemTarihi", "tutar.brut", "tutar.komisyon",
                                        "tutar.net", "aciklama", "urunler"));
  EXPECT_EQ(t->Satirlar,
            (Satirlar{
                {"TY-1001", "2024-01-05T10:15:00", "1234.560", "148.15", "1086.41", "Ödeme",
                 R"([{"adet":2,"barkod":"869"}])"},
                {"TY-1002", "2024-01-06T09:00:00", "-250.00", "", "-250.00", "İade", ""},
            }));
  // Only the tutar columns are numeric, and only where a number is present. The missing komisyon
  // in row 2 is empty and unflagged. The urunler list cell is JSON text and never numeric.
  EXPECT_EQ(SayiBayraklari(*t), (Bayraklar{{false, false, true, true, true, false, false},
                                           {false, false, true, false, true, false, false}}));
}

}  // namespace
}  // namespace tablo
