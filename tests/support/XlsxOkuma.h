/*
 * Loads a workbook as a zip archive and turns one sheet into maps a test can query. The sheet's
 * XML names its texts and looks only by index, so the shared strings and the styles are parsed
 * into lists first and the cells are resolved against them last. Each part is taken whole into
 * memory, with the archive opened and closed again for it. A part that can't be read comes back
 * empty, which is an error only for the sheet itself.
 */
#pragma once
// Reading a saved .xlsx back in tests: the cells of a sheet (value, number or text, and the look
// its style gives), the column widths and the frozen rows. Header-only; the test links libzip
// (PkgConfig::LIBZIP).
//
//   const mvx::test::XlsxSayfa s = mvx::test::xlsxOku(yol);
//   EXPECT_EQ(s.hucre("B2").deger, "1700.25");
//   EXPECT_TRUE(s.hucre("A1").kalin);

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>
#include <zip.h>

namespace mvx::test {

struct XlsxHucre {
  QString deger;         // a text as written, a number as stored ("1700.25")
  bool sayi = false;
  bool kalin = false;
  QString sayiBicimi;    // "#,##0.00", "@", "" for General
  QString hiza;          // "left", "center", "right", "" for General
  bool kaydirma = false; // wrap text
};

struct XlsxSayfa {
  bool okundu = false;
  QMap<QString, XlsxHucre> hucreler;  // by address ("A1")
  QMap<int, double> sutunGenislikleri;  // by column number
  int donukSatir = 0;                  // rows frozen at the top
  // An address the sheet doesn't hold gives a default cell, so a missing cell looks like an empty
  // one with no style.
  XlsxHucre hucre(const QString& adres) const { return hucreler.value(adres); }
};

// Returns the bytes of one archive entry, or an empty array when the workbook or the entry can't
// be opened.
inline QByteArray xlsxParca(const QString& yol, const char* ad) {
  int err = 0;
  zip_t* z = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &err);
  if (!z) return {};
  QByteArray out;
  if (zip_file_t* f = zip_fopen(z, ad, 0)) {
    char buf[65536];
    // The loop ends at 0 for the end of the entry and at a negative count for a read error, so
    // what was read until then is kept.
    for (zip_int64_t n; (n = zip_fread(f, buf, sizeof buf)) > 0;) out.append(buf, int(n));
    zip_fclose(f);
  }
  zip_close(z);
  return out;
}

// Sheet `sayfa` (1 for the first) of the workbook at `yol`.
inline XlsxSayfa xlsxOku(const QString& yol, int sayfa = 1) {
  XlsxSayfa s;
  const QByteArray xml = xlsxParca(yol, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sayfa).toLatin1().constData());
  // Leaves okundu false; without a look at it, a test would see only default cells.
  if (xml.isEmpty()) return s;
  s.okundu = true;

  QStringList ortak;
  {
    // A text's place in this list is its index in the cells, so every si adds one entry, even an
    // empty one. A text in several formatted runs has several t elements, which are joined.
    QXmlStreamReader r(xlsxParca(yol, "xl/sharedStrings.xml"));
    QString metin;
    while (!r.atEnd()) {
      r.readNext();
      if (r.isStartElement() && r.name() == u"si") metin.clear();
      else if (r.isStartElement() && r.name() == u"t") metin += r.readElementText();
      else if (r.isEndElement() && r.name() == u"si") ortak << metin;
    }
  }
  // Styles: number formats, bold fonts, the cell formats.
  QMap<int, QString> bicimler{{0, QString()}, {2, QStringLiteral("0.00")}, {4, QStringLiteral("#,##0.00")},
                              {49, QStringLiteral("@")}};
  QList<bool> kalinFontlar;
  struct Xf {
    int font = 0, bicim = 0;
    QString hiza;
    bool kaydirma = false;
  };
  QList<Xf> xfler;
  {
    QXmlStreamReader r(xlsxParca(yol, "xl/styles.xml"));
    // Both flags limit the match to the right list: font and xf elements also occur elsewhere in a
    // style sheet, and counting those would shift the indexes that cells and formats use.
    bool fontlar = false, hucreXf = false;
    while (!r.atEnd()) {
      r.readNext();
      if (r.isStartElement()) {
        const auto a = r.attributes();
        if (r.name() == u"numFmt") bicimler[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
        else if (r.name() == u"fonts") fontlar = true;
        else if (r.name() == u"font" && fontlar) kalinFontlar << false;
        else if (r.name() == u"b" && fontlar && !kalinFontlar.isEmpty()) kalinFontlar.last() = true;
        else if (r.name() == u"cellXfs") hucreXf = true;
        else if (r.name() == u"xf" && hucreXf) xfler << Xf{a.value(QLatin1String("fontId")).toInt(), a.value(QLatin1String("numFmtId")).toInt(), {}, false};
        else if (r.name() == u"alignment" && hucreXf && !xfler.isEmpty()) {
          xfler.last().hiza = a.value(QLatin1String("horizontal")).toString();
          xfler.last().kaydirma = a.value(QLatin1String("wrapText")) == u"1";
        }
      } else if (r.isEndElement()) {
        if (r.name() == u"fonts") fontlar = false;
        else if (r.name() == u"cellXfs") hucreXf = false;
      }
    }
  }

  QXmlStreamReader r(xml);
  QString adres, tur;
  int stil = 0;
  while (!r.atEnd()) {
    r.readNext();
    if (!r.isStartElement()) continue;
    const auto a = r.attributes();
    if (r.name() == u"col") {
      // One col element covers a range: min 2 and max 4 give columns 2, 3 and 4 the same width.
      for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
        s.sutunGenislikleri[c] = a.value(QLatin1String("width")).toDouble();
    } else if (r.name() == u"pane") {
      s.donukSatir = a.value(QLatin1String("ySplit")).toInt();
    } else if (r.name() == u"c") {
      adres = a.value(QLatin1String("r")).toString();
      tur = a.value(QLatin1String("t")).toString();
      stil = a.value(QLatin1String("s")).toInt();
      XlsxHucre h;
      // A cell without a style attribute reads as 0 and takes the first format; an index beyond
      // the list leaves the default look.
      if (stil >= 0 && stil < xfler.size()) {
        const Xf& x = xfler.at(stil);
        h.kalin = x.font >= 0 && x.font < kalinFontlar.size() && kalinFontlar.at(x.font);
        h.sayiBicimi = bicimler.value(x.bicim);
        h.hiza = x.hiza;
        h.kaydirma = x.kaydirma;
      }
      // Stored before any value is seen, so a styled cell without a value is found too. Its v
      // element follows and fills in the same entry through adres.
      s.hucreler[adres] = h;
    } else if (r.name() == u"v") {
      const QString v = r.readElementText();
      XlsxHucre& h = s.hucreler[adres];
      // For type "s" the value is an index: 3 means the fourth shared text, and an index out of
      // range gives an empty one.
      if (tur == u"s") h.deger = ortak.value(v.toInt());
      else if (tur == u"str" || tur == u"inlineStr") h.deger = v;
      else { h.deger = v; h.sayi = true; }
    }
  }
  return s;
}

}  // namespace mvx::test
