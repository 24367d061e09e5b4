#!/usr/bin/env python3
"""Writes kacisli_metin.xlsx: a workbook whose texts hold characters that XML cannot,
escaped as _xHHHH_ the way Excel stores them (a carriage return as _x000D_, a control
character, a literal "_x" sequence behind _x005F_), in shared strings, in the runs of
a rich string and in an inline string. The parts are written by hand, as a spreadsheet
program cannot be asked to store these texts from a source that XML can hold.

    python3 kacisli_metin_uret.py
"""

import zipfile

NS = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
BAS = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'

ORTAK = [
    "<t>Açıklama</t>",
    "<t>Tutar</t>",
    '<t xml:space="preserve">İade satır 1_x000D_\nsatır 2</t>',
    "<t>Kod_x0001_ayraç</t>",
    '<t xml:space="preserve">_x005F_x0041_ yazıldığı gibi</t>',
    '<r><t xml:space="preserve">Kargo </t></r><r><rPr><b/></rPr><t>ücreti_x0009_düzeltme</t></r>',
]


def main():
    sst = (BAS + f'<sst xmlns="{NS}" count="{len(ORTAK)}" uniqueCount="{len(ORTAK)}">'
           + "".join(f"<si>{s}</si>" for s in ORTAK) + "</sst>")
    satirlar = ['<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>']
    for i in range(2, 6):
        satirlar.append(f'<row r="{i}"><c r="A{i}" t="s"><v>{i}</v></c>'
                        f'<c r="B{i}"><v>{10 * i}.5</v></c></row>')
    satirlar.append('<row r="6"><c r="A6" t="inlineStr"><is><t>Satır içi_x000D__x000A_metin'
                    '</t></is></c><c r="B6"><v>60.5</v></c></row>')
    sayfa = (BAS + f'<worksheet xmlns="{NS}"><sheetData>' + "".join(satirlar)
             + "</sheetData></worksheet>")
    kitap = (BAS + f'<workbook xmlns="{NS}" xmlns:r="{REL}"><sheets>'
             '<sheet name="Hareketler" sheetId="1" r:id="rId1"/></sheets></workbook>')
    kitap_iliski = (BAS + f'<Relationships xmlns="{PKG}">'
                    f'<Relationship Id="rId1" Type="{REL}/worksheet" Target="worksheets/sheet1.xml"/>'
                    f'<Relationship Id="rId2" Type="{REL}/sharedStrings" Target="sharedStrings.xml"/>'
                    "</Relationships>")
    kok_iliski = (BAS + f'<Relationships xmlns="{PKG}"><Relationship Id="rId1" '
                  f'Type="{REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
    turler = (BAS + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
              '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
              '<Default Extension="xml" ContentType="application/xml"/>'
              '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
              '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
              '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
              "</Types>")
    with zipfile.ZipFile("kacisli_metin.xlsx", "w", zipfile.ZIP_DEFLATED) as z:
        for ad, icerik in [("[Content_Types].xml", turler), ("_rels/.rels", kok_iliski),
                           ("xl/workbook.xml", kitap), ("xl/_rels/workbook.xml.rels", kitap_iliski),
                           ("xl/sharedStrings.xml", sst), ("xl/worksheets/sheet1.xml", sayfa)]:
            # A fixed time keeps the written bytes the same on every run.
            bilgi = zipfile.ZipInfo(ad, date_time=(2024, 1, 1, 0, 0, 0))
            z.writestr(bilgi, icerik, compress_type=zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    main()
