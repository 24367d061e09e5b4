#pragma once

#include "ag/ag.h"

// The pages speak the server core's words as their own.
namespace arayuz {

using ag::basligiKoy;
using ag::baslikBul;
using ag::betik;
using ag::Cerez;
using ag::Cevap;
using ag::Ciftler;
using ag::Dinleyici;
using ag::duzMetin;
using ag::Form;
using ag::gezintiStili;
using ag::GovdeSiniriAsildi;
using ag::Guvenli;
using ag::guvenlikPolitikasi;
using ag::HtmlKacir;
using ag::HtmlYazici;
using ag::HttpSunucusu;
using ag::IlkDeger;
using ag::Istek;
using ag::koyuTema;
using ag::ortakStil;
using ag::politikaEkle;
using ag::SiraliDepo;
using ag::SorguKodla;
using ag::temaEkle;
using ag::temaliCevap;
using ag::temaStili;
using ag::Yazici;
using ag::yeniKimlik;
using ag::YuklenenDosya;

}  // namespace arayuz
