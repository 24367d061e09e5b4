#!/usr/bin/env python3
"""Writes the spreadsheet sources of the workbook fixtures and saves each one as
Excel 97-2003 (.xls) and as .xlsx with LibreOffice:

    python3 kitap_uret.py && soffice --headless --convert-to xls *.fods \
        && soffice --headless --convert-to xlsx *.fods && rm *.fods

Of uzun_formul only the .xls is kept. Tests only read the saved workbooks; this
script is how they were made."""

from xml.sax.saxutils import escape

BAS = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:styles>
 <number:date-style style:name="gun">
  <number:day number:style="long"/><number:text>.</number:text>
  <number:month number:style="long"/><number:text>.</number:text>
  <number:year number:style="long"/>
 </number:date-style>
 <number:date-style style:name="saat">
  <number:day number:style="long"/><number:text>.</number:text>
  <number:month number:style="long"/><number:text>.</number:text>
  <number:year number:style="long"/><number:text> </number:text>
  <number:hours number:style="long"/><number:text>:</number:text>
  <number:minutes number:style="long"/>
 </number:date-style>
 <style:style style:name="tarih" style:family="table-cell" style:data-style-name="gun"/>
 <style:style style:name="zaman" style:family="table-cell" style:data-style-name="saat"/>
</office:styles>
<office:body><office:spreadsheet>
"""
SON = "</office:spreadsheet></office:body></office:document>\n"


def metin(s):
    return f'<table:table-cell office:value-type="string"><text:p>{escape(s)}</text:p></table:table-cell>'


def sayi(v):
    return f'<table:table-cell office:value-type="float" office:value="{v}"/>'


def tarih(gun, stil="tarih"):
    return (f'<table:table-cell table:style-name="{stil}" office:value-type="date" '
            f'office:date-value="{gun}"/>')


def formul(f, tur="float"):
    kod = escape(f, {'"': "&quot;"})
    return f'<table:table-cell table:formula="of:={kod}" office:value-type="{tur}"/>'


def bos():
    return "<table:table-cell/>"


def satir(hucreler):
    return "<table:table-row>" + "".join(hucreler) + "</table:table-row>\n"


def sayfa(ad, satirlar):
    return f'<table:table table:name="{escape(ad)}">' + "".join(satirlar) + "</table:table>\n"


ACIKLAMALAR = ["Sipariş ödemesi", "İade kesintisi", "Kargo ücreti düzeltmesi",
               "Komisyon faturası", "Hakediş aktarımı (şubat dönemi)"]


def kitap():
    hareketler = [satir([metin("Hesap Özeti")]),
                  satir([metin("Dönem"), metin("Ocak 2024")]),
                  satir([]),
                  satir([metin(b) for b in ["Tarih", "İşlem Zamanı", "Açıklama", "Tutar",
                                            "Komisyon", "Net", "Onay", "Durum"]])]
    for i in range(120):
        r = 5 + i
        tutar = (i * 37 % 2000) + 0.25 * (i % 4)
        hareketler.append(satir([
            tarih(f"2024-01-{1 + i % 28:02d}"),
            tarih(f"2024-02-{1 + i % 28:02d}T{8 + i % 10:02d}:{i % 60:02d}:00", "zaman"),
            # Distinct long texts with Turkish letters fill the shared strings past
            # one record, so the table goes on in CONTINUE records.
            metin(f"{ACIKLAMALAR[i % 5]} no {100000 + i} — Çağrı Öztürk, Işıl Şahin ğüşiöç"),
            sayi(tutar),
            sayi(i % 7),
            formul(f"[.D{r}]-[.E{r}]"),
            formul(f"[.F{r}]>100", "boolean"),
            formul(f'IF([.F{r}]>1000;"yüksek";"olağan")', "string"),
        ]))
    hareketler.append(satir([]))
    hareketler.append(satir([bos(), bos(), metin("Toplam"), formul("SUM([.D5:.D124])")]))
    ozet = [satir([metin("Kalem"), metin("Tutar"), metin("Not")])]
    for i, a in enumerate(ACIKLAMALAR):
        ozet.append(satir([metin(a), sayi(10 * (i + 1)), formul(f'"kalem "&{i + 1}', "string")]))
    return sayfa("Hareketler", hareketler) + sayfa("Özet", ozet)


def tarih1904():
    satirlar = [satir([metin("Tarih"), metin("Tutar")])]
    for i in range(5):
        satirlar.append(satir([tarih(f"2024-03-{10 + i:02d}"), sayi(100 + i)]))
    ayar = ('<table:calculation-settings><table:null-date table:date-value="1904-01-01"/>'
            "</table:calculation-settings>")
    return ayar + sayfa("Sayfa1", satirlar)


def uzun_formul():
    # Text results longer than one record: the saved STRING record goes on in
    # CONTINUE records, the second one with Turkish letters as 16-bit characters.
    satirlar = [satir([metin("Açıklama"), metin("Tutar")]),
                satir([formul('REPT("a";9000)', "string"), sayi(1)]),
                satir([formul('REPT("ab";2000)&REPT("ğ";5000)', "string"), sayi(2)])]
    return sayfa("Sayfa1", satirlar)


def main():
    for ad, govde in [("kitap", kitap()), ("tarih1904", tarih1904()),
                      ("uzun_formul", uzun_formul())]:
        with open(f"{ad}.fods", "w", encoding="utf-8") as f:
            f.write(BAS + govde + SON)


if __name__ == "__main__":
    main()
