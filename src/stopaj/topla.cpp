#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "stopaj/ay.h"
#include "stopaj/emir_ic.h"
#include "stopaj/topla_ic.h"

namespace stopaj {

namespace {

// Adds an amount of a channel's month into one field of its year and quarter rows, for
// the channel and for all channels; an undated month adds nothing.
class donemler {
 public:
  donemler(bool& tasma) : tasma_(tasma) {}

  void ekle(const std::string& kanal, std::string_view ay, std::int64_t Donem::*alan,
            std::int64_t tutar) {
    if (ay.empty()) return;
    const int yil = Yil(ay);
    const int ceyrek = Ceyrek(ay);
    for (const std::string& k : {kanal, std::string()})
      for (const int c : {0, ceyrek}) stopaj::ekle(satir(k, yil, c).*alan, tutar, tasma_);
  }

  std::vector<Donem> liste() && {
    std::vector<Donem> liste;
    for (auto& [anahtar, donem] : satirlar_) liste.push_back(std::move(donem));
    return liste;
  }

 private:
  Donem& satir(const std::string& kanal, int yil, int ceyrek) {
    auto [yeri, yeni] = satirlar_.try_emplace(std::tuple(kanal, yil, ceyrek));
    if (yeni) {
      yeri->second.Kanal = kanal;
      yeri->second.Yil = yil;
      yeri->second.Ceyrek = ceyrek;
    }
    return yeri->second;
  }

  bool& tasma_;
  // The all-channels rows, with the empty channel, come first; the year row (quarter 0)
  // before its quarters.
  std::map<std::tuple<std::string, int, int>, Donem> satirlar_;
};

}  // namespace

void topla(Cizelge& c, bool& tasma) {
  std::map<std::tuple<std::string, std::string, std::string>, Hucre> hucreler;
  for (const Emir& e : c.Emirler) {
    for (const Pay& p : e.Paylar) {
      auto [yeri, yeni] = hucreler.try_emplace(std::tuple(e.Kanal, p.SatisAy, p.KesintiAy));
      Hucre& h = yeri->second;
      if (yeni) {
        h.Kanal = e.Kanal;
        h.SatisAy = p.SatisAy;
        h.KesintiAy = p.KesintiAy;
      }
      ekle(h.Stopaj, p.Stopaj, tasma);
      ekle(h.Matrah, p.Matrah, tasma);
      if (p.OranYok) h.OranYok = true;
      if (!e.Kesin) ekle(h.Tahmini, p.Stopaj, tasma);
    }
  }
  for (auto& [anahtar, hucre] : hucreler) c.Hucreler.push_back(std::move(hucre));

  // The cells come by channel, then sale month, so one sale month's cells are adjacent.
  for (const Hucre& h : c.Hucreler) {
    if (c.Satis.empty() || c.Satis.back().Kanal != h.Kanal || c.Satis.back().Ay != h.SatisAy) {
      SatisAyi yeni;
      yeni.Kanal = h.Kanal;
      yeni.Ay = h.SatisAy;
      c.Satis.push_back(std::move(yeni));
    }
    SatisAyi& s = c.Satis.back();
    ekle(s.Stopaj, h.Stopaj, tasma);
    ekle(s.Matrah, h.Matrah, tasma);
    ekle(s.Tahmini, h.Tahmini, tasma);
    if (Yil(h.SatisAy) != Yil(h.KesintiAy)) c.YilDevri.push_back(h);
  }

  donemler d(tasma);
  for (const KesintiAyi& k : c.Kesinti) d.ekle(k.Kanal, k.Ay, &Donem::Kesinti, k.Net);
  for (const SatisAyi& s : c.Satis) d.ekle(s.Kanal, s.Ay, &Donem::Satis, s.Stopaj);
  for (const Dagitilamayan& u : c.Dagitilamayan)
    d.ekle(u.Kanal, u.KesintiAy, &Donem::Dagitilamayan, u.Stopaj);
  c.Donemler = std::move(d).liste();
}

}  // namespace stopaj
