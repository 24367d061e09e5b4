/*
 * Converts Ozet to and from its JSON file form. Writing builds an nlohmann ordered_json, so
 * members keep the order they are set in, and then passes it to temel::JsonYaz or JsonYazTekSatir.
 * Optional members are left out through the *Varsa helpers. Reading goes through temel::JsonNesne
 * accessors and TEMEL_ATA, which returns the first failure. Each nested type has a reader
 * mirroring its writer, and a member left out by the writer reads back as empty or zero. ozetCoz
 * does not look at "surum"; its caller checks the version first.
 */
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calisma/ozet_ic.h"
#include "temel/json.h"

namespace calisma {

namespace {

using J = nlohmann::ordered_json;

// Strings, counts and lists are dropped when empty or zero. tutarVarsa instead writes any present
// amount, 0 included, so that absence survives a round trip.
void metinVarsa(J& j, const char* ad, const std::string& s) {
  if (!s.empty()) j[ad] = s;
}
void sayiVarsa(J& j, const char* ad, std::int64_t n) {
  if (n != 0) j[ad] = n;
}
void tutarVarsa(J& j, const char* ad, const std::optional<std::int64_t>& n) {
  if (n) j[ad] = *n;
}
void listeVarsa(J& j, const char* ad, const std::vector<std::string>& l) {
  if (!l.empty()) j[ad] = l;
}

// tur, ad, satir and sha256 are always written. A Boyut of 0 is left out and reads back as 0.
J dosyaJson(const OzetDosya& d) {
  J j = J::object();
  j["tur"] = d.Tur.ad;
  j["ad"] = d.Ad;
  metinVarsa(j, "taraf", d.Taraf);
  metinVarsa(j, "sayfa", d.Sayfa);
  j["satir"] = d.Satir;
  j["sha256"] = d.SHA256;
  metinVarsa(j, "altKlasor", d.AltKlasor);
  sayiVarsa(j, "boyut", d.Boyut);
  metinVarsa(j, "degisim", d.Degisim);
  return j;
}

// Identifying strings and the amount are always written, even when empty or 0. FarkKurus is
// written only when present.
J kalemJson(const OzetKalem& k) {
  J j = J::object();
  j["tur"] = k.Tur;
  j["kaynak"] = k.Kaynak;
  j["karsiTaraf"] = k.KarsiTaraf;
  j["ref"] = k.Ref;
  j["tarih"] = k.Tarih;
  j["tutarKurus"] = k.TutarKurus;
  tutarVarsa(j, "farkKurus", k.FarkKurus);
  metinVarsa(j, "not", k.Not);
  metinVarsa(j, "yer", k.Yer);
  return j;
}

J sinifJson(const OzetSinif& s) {
  J j = J::object();
  j["ad"] = s.Ad;
  j["adet"] = s.Adet;
  tutarVarsa(j, "tutarKurus", s.TutarKurus);
  return j;
}

J saglamaJson(const OzetSaglama& s) {
  J j = J::object();
  j["kaynak"] = s.Kaynak;
  j["taraf"] = s.Taraf;
  j["tur"] = s.Tur;
  j["adet"] = s.Adet;
  tutarVarsa(j, "alacakKurus", s.AlacakKurus);
  tutarVarsa(j, "borcKurus", s.BorcKurus);
  return j;
}

J bulguJson(const OzetBulgu& b) {
  J j = J::object();
  j["kontrol"] = b.Kontrol;
  j["kanal"] = b.Kanal;
  metinVarsa(j, "siparisNo", b.SiparisNo);
  metinVarsa(j, "urun", b.Urun);
  metinVarsa(j, "tarih", b.Tarih);
  j["yas"] = b.Yas;
  tutarVarsa(j, "tutarKurus", b.TutarKurus);
  metinVarsa(j, "olcu", b.Olcu);
  metinVarsa(j, "dosya", b.Dosya);
  metinVarsa(j, "yer", b.Yer);
  metinVarsa(j, "not", b.Not);
  return j;
}

// Each element goes through the given writer, and an empty list gives [].
template <class T, class F>
J dizi(const std::vector<T>& liste, F json) {
  J j = J::array();
  for (const T& x : liste) j.push_back(json(x));
  return j;
}

// Reading: a missing member or null reads as empty, an absent amount stays absent.
temel::HataVeya<std::optional<std::int64_t>> tutarOku(const temel::JsonNesne& n,
                                                      std::string_view ad) {
  // The Var check is what separates an absent amount (nullopt) from a stored 0.
  if (!n.Var(ad)) return std::nullopt;
  TEMEL_ATA(const std::int64_t tutar, n.Tamsayi(ad));
  return tutar;
}

// A single non-string element fails the whole list.
temel::HataVeya<std::vector<std::string>> metinlerOku(const temel::JsonNesne& n,
                                                      std::string_view ad) {
  TEMEL_ATA(const std::vector<temel::JsonDeger> dizi, n.Dizi(ad));
  std::vector<std::string> sonuc;
  for (const temel::JsonDeger& d : dizi) {
    TEMEL_ATA(std::string s, d.Metin());
    sonuc.push_back(std::move(s));
  }
  return sonuc;
}

// Each element must be an object. The first element that fails to read fails the whole array.
template <class T, class F>
temel::HataVeya<std::vector<T>> dizisiOku(const temel::JsonNesne& n, std::string_view ad, F oku) {
  TEMEL_ATA(const std::vector<temel::JsonDeger> dizi, n.Dizi(ad));
  std::vector<T> sonuc;
  for (const temel::JsonDeger& d : dizi) {
    TEMEL_ATA(const temel::JsonNesne nesne, d.Nesne());
    TEMEL_ATA(T x, oku(nesne));
    sonuc.push_back(std::move(x));
  }
  return sonuc;
}

// Every member is read unconditionally, relying on a missing member reading as empty, so members
// that dosyaJson left out come back as ""/0.
temel::HataVeya<OzetDosya> ozetDosyasiOku(const temel::JsonNesne& n) {
  OzetDosya d;
  TEMEL_ATA(d.Tur.ad, n.Metin("tur"));
  TEMEL_ATA(d.Ad, n.Metin("ad"));
  TEMEL_ATA(d.Taraf, n.Metin("taraf"));
  TEMEL_ATA(d.Sayfa, n.Metin("sayfa"));
  TEMEL_ATA(d.Satir, n.Tamsayi("satir"));
  TEMEL_ATA(d.SHA256, n.Metin("sha256"));
  TEMEL_ATA(d.AltKlasor, n.Metin("altKlasor"));
  TEMEL_ATA(d.Boyut, n.Tamsayi("boyut"));
  TEMEL_ATA(d.Degisim, n.Metin("degisim"));
  return d;
}

temel::HataVeya<OzetKalem> kalemOku(const temel::JsonNesne& n) {
  OzetKalem k;
  TEMEL_ATA(k.Tur, n.Metin("tur"));
  TEMEL_ATA(k.Kaynak, n.Metin("kaynak"));
  TEMEL_ATA(k.KarsiTaraf, n.Metin("karsiTaraf"));
  TEMEL_ATA(k.Ref, n.Metin("ref"));
  TEMEL_ATA(k.Tarih, n.Metin("tarih"));
  TEMEL_ATA(k.TutarKurus, n.Tamsayi("tutarKurus"));
  TEMEL_ATA(k.FarkKurus, tutarOku(n, "farkKurus"));
  TEMEL_ATA(k.Not, n.Metin("not"));
  TEMEL_ATA(k.Yer, n.Metin("yer"));
  return k;
}

temel::HataVeya<OzetSinif> sinifOku(const temel::JsonNesne& n) {
  OzetSinif s;
  TEMEL_ATA(s.Ad, n.Metin("ad"));
  TEMEL_ATA(s.Adet, n.Tamsayi("adet"));
  TEMEL_ATA(s.TutarKurus, tutarOku(n, "tutarKurus"));
  return s;
}

// An absent member gives nullopt. A present one must be an object holding a valid class.
temel::HataVeya<std::optional<OzetSinif>> sinifVarsaOku(const temel::JsonNesne& n,
                                                        std::string_view ad) {
  if (!n.Var(ad)) return std::nullopt;
  TEMEL_ATA(const temel::JsonNesne nesne, n.Nesne(ad));
  TEMEL_ATA(OzetSinif s, sinifOku(nesne));
  return s;
}

temel::HataVeya<OzetSaglama> saglamaOku(const temel::JsonNesne& n) {
  OzetSaglama s;
  TEMEL_ATA(s.Kaynak, n.Metin("kaynak"));
  TEMEL_ATA(s.Taraf, n.Metin("taraf"));
  TEMEL_ATA(s.Tur, n.Metin("tur"));
  TEMEL_ATA(s.Adet, n.Tamsayi("adet"));
  TEMEL_ATA(s.AlacakKurus, tutarOku(n, "alacakKurus"));
  TEMEL_ATA(s.BorcKurus, tutarOku(n, "borcKurus"));
  return s;
}

temel::HataVeya<OzetBulgu> bulguOku(const temel::JsonNesne& n) {
  OzetBulgu b;
  TEMEL_ATA(b.Kontrol, n.Metin("kontrol"));
  TEMEL_ATA(b.Kanal, n.Metin("kanal"));
  TEMEL_ATA(b.SiparisNo, n.Metin("siparisNo"));
  TEMEL_ATA(b.Urun, n.Metin("urun"));
  TEMEL_ATA(b.Tarih, n.Metin("tarih"));
  TEMEL_ATA(b.Yas, n.Tamsayi("yas"));
  TEMEL_ATA(b.TutarKurus, tutarOku(n, "tutarKurus"));
  TEMEL_ATA(b.Olcu, n.Metin("olcu"));
  TEMEL_ATA(b.Dosya, n.Metin("dosya"));
  TEMEL_ATA(b.Yer, n.Metin("yer"));
  TEMEL_ATA(b.Not, n.Metin("not"));
  return b;
}

}  // namespace

// "surum" is always kOzetSurumu. The time is written with Rfc3339 without converting it to UTC,
// unlike degisimMetni.
std::string ozetJson(const Ozet& o, bool tekSatir) {
  J j = J::object();
  j["surum"] = kOzetSurumu;
  j["musteri"] = o.Musteri;
  j["ay"] = o.Ay;
  j["zaman"] = o.Zaman.Rfc3339();
  j["durum"] = o.Durum;
  metinVarsa(j, "hata", o.Hata);
  listeVarsa(j, "eksik", o.Eksik);
  // An empty file list is written as null rather than [], as are empty Siniflar; both read back as
  // empty lists.
  j["dosyalar"] = o.Dosyalar.empty() ? J() : dizi(o.Dosyalar, dosyaJson);
  if (o.Toplamlar) {
    J t = J::object();
    t["beklenenKurus"] = o.Toplamlar->BeklenenKurus;
    t["yatanKurus"] = o.Toplamlar->YatanKurus;
    t["acikKurus"] = o.Toplamlar->AcikKurus;
    j["toplamlar"] = std::move(t);
  }
  j["beklenenSayisi"] = o.BeklenenSayisi;
  j["bankaSayisi"] = o.BankaSayisi;
  j["acikKalemSayisi"] = o.AcikKalemSayisi;
  // Open items are always an array, even when empty.
  j["acikKalemler"] = dizi(o.AcikKalemler, kalemJson);
  listeVarsa(j, "dikkat", o.Dikkat);
  // profil is always written as an object, even when both lists are empty and left out, because
  // ozetCoz reads it with Nesne.
  J profil = J::object();
  listeVarsa(profil, "uygulanan", o.Profil.Uygulanan);
  listeVarsa(profil, "notlar", o.Profil.Notlar);
  j["profil"] = std::move(profil);
  j["siniflar"] = o.Siniflar.empty() ? J() : dizi(o.Siniflar, sinifJson);
  if (o.BankaGrubu) j["bankaGrubu"] = sinifJson(*o.BankaGrubu);
  if (o.BankaSonrasi) j["bankaSonrasi"] = sinifJson(*o.BankaSonrasi);
  metinVarsa(j, "ayarIzi", o.AyarIzi);
  if (!o.Saglama.empty()) j["saglama"] = dizi(o.Saglama, saglamaJson);
  metinVarsa(j, "kapsamUyarisi", o.KapsamUyarisi);
  j["bulguSayisi"] = o.BulguSayisi;
  sayiVarsa(j, "ayriSayisi", o.AyriSayisi);
  if (!o.Bulgular.empty()) j["bulgular"] = dizi(o.Bulgular, bulguJson);
  tutarVarsa(j, "denetimTutarKurus", o.DenetimTutarKurus);
  tutarVarsa(j, "komisyonKurus", o.KomisyonKurus);
  if (o.KomisyonVarsayim) j["komisyonVarsayim"] = true;
  listeVarsa(j, "barkodlar", o.Barkodlar);
  metinVarsa(j, "yapi", o.Yapi);
  // tekSatir gives the one-line form that AyniRakamlar compares; the indented form is the stored
  // file.
  return tekSatir ? temel::JsonYazTekSatir(j) : temel::JsonYaz(j);
}

// Members are read in the writer's order, and the first failure ends the read.
temel::HataVeya<Ozet> ozetCoz(const temel::JsonNesne& n) {
  Ozet o;
  TEMEL_ATA(o.Musteri, n.Metin("musteri"));
  TEMEL_ATA(o.Ay, n.Metin("ay"));
  TEMEL_ATA(o.Zaman, n.Zaman("zaman"));
  TEMEL_ATA(o.Durum, n.Metin("durum"));
  TEMEL_ATA(o.Hata, n.Metin("hata"));
  TEMEL_ATA(o.Eksik, metinlerOku(n, "eksik"));
  TEMEL_ATA(o.Dosyalar, dizisiOku<OzetDosya>(n, "dosyalar", ozetDosyasiOku));
  // Toplamlar is set only when the member exists. Inside, all three totals are read as integers.
  if (n.Var("toplamlar")) {
    TEMEL_ATA(const temel::JsonNesne t, n.Nesne("toplamlar"));
    Toplamlar toplamlar;
    TEMEL_ATA(toplamlar.BeklenenKurus, t.Tamsayi("beklenenKurus"));
    TEMEL_ATA(toplamlar.YatanKurus, t.Tamsayi("yatanKurus"));
    TEMEL_ATA(toplamlar.AcikKurus, t.Tamsayi("acikKurus"));
    o.Toplamlar = toplamlar;
  }
  TEMEL_ATA(o.BeklenenSayisi, n.Tamsayi("beklenenSayisi"));
  TEMEL_ATA(o.BankaSayisi, n.Tamsayi("bankaSayisi"));
  TEMEL_ATA(o.AcikKalemSayisi, n.Tamsayi("acikKalemSayisi"));
  TEMEL_ATA(o.AcikKalemler, dizisiOku<OzetKalem>(n, "acikKalemler", kalemOku));
  TEMEL_ATA(o.Dikkat, metinlerOku(n, "dikkat"));
  // The profile's two lists are read from this nested object.
  TEMEL_ATA(const temel::JsonNesne profil, n.Nesne("profil"));
  TEMEL_ATA(o.Profil.Uygulanan, metinlerOku(profil, "uygulanan"));
  TEMEL_ATA(o.Profil.Notlar, metinlerOku(profil, "notlar"));
  TEMEL_ATA(o.Siniflar, dizisiOku<OzetSinif>(n, "siniflar", sinifOku));
  TEMEL_ATA(o.BankaGrubu, sinifVarsaOku(n, "bankaGrubu"));
  TEMEL_ATA(o.BankaSonrasi, sinifVarsaOku(n, "bankaSonrasi"));
  TEMEL_ATA(o.AyarIzi, n.Metin("ayarIzi"));
  TEMEL_ATA(o.Saglama, dizisiOku<OzetSaglama>(n, "saglama", saglamaOku));
  TEMEL_ATA(o.KapsamUyarisi, n.Metin("kapsamUyarisi"));
  TEMEL_ATA(o.BulguSayisi, n.Tamsayi("bulguSayisi"));
  TEMEL_ATA(o.AyriSayisi, n.Tamsayi("ayriSayisi"));
  TEMEL_ATA(o.Bulgular, dizisiOku<OzetBulgu>(n, "bulgular", bulguOku));
  TEMEL_ATA(o.DenetimTutarKurus, tutarOku(n, "denetimTutarKurus"));
  TEMEL_ATA(o.KomisyonKurus, tutarOku(n, "komisyonKurus"));
  // komisyonVarsayim is written only when true; when it is left out it reads back as false.
  TEMEL_ATA(o.KomisyonVarsayim, n.Mantik("komisyonVarsayim"));
  TEMEL_ATA(o.Barkodlar, metinlerOku(n, "barkodlar"));
  TEMEL_ATA(o.Yapi, n.Metin("yapi"));
  return o;
}

}  // namespace calisma
