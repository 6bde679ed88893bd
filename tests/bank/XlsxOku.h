#pragma once
// Reads the cells of the first sheet of a saved .xlsx back (texts from the shared strings, numbers
// as stored) and its frozen rows, for the tests of the bank workbooks.

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <zip.h>

namespace bankatest {

struct XlsxSayfasi {
  QMap<QString, QString> hucreler;  // by address ("B2"): a text, or a number as stored
  bool donuk = false;               // a frozen pane
};

inline QByteArray xlsxParcasi(const QString& yol, const char* ad) {
  int hata = 0;
  zip_t* z = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &hata);
  if (!z) return {};
  QByteArray icerik;
  if (zip_file_t* f = zip_fopen(z, ad, 0)) {
    char tampon[65536];
    for (zip_int64_t n; (n = zip_fread(f, tampon, sizeof tampon)) > 0;) icerik.append(tampon, int(n));
    zip_fclose(f);
  }
  zip_close(z);
  return icerik;
}

inline XlsxSayfasi xlsxOku(const QString& yol) {
  QStringList ortak;
  {
    QXmlStreamReader x(xlsxParcasi(yol, "xl/sharedStrings.xml"));
    while (!x.atEnd())
      if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("si"))
        ortak << x.readElementText(QXmlStreamReader::IncludeChildElements);
  }
  XlsxSayfasi s;
  QXmlStreamReader x(xlsxParcasi(yol, "xl/worksheets/sheet1.xml"));
  QString adres, tur;
  while (!x.atEnd()) {
    if (x.readNext() != QXmlStreamReader::StartElement) continue;
    if (x.name() == QLatin1String("pane")) s.donuk = true;
    if (x.name() == QLatin1String("c")) {
      adres = x.attributes().value(QLatin1String("r")).toString();
      tur = x.attributes().value(QLatin1String("t")).toString();
    } else if (x.name() == QLatin1String("v")) {
      const QString v = x.readElementText();
      s.hucreler.insert(adres, tur == QLatin1String("s") ? ortak.value(v.toInt()) : v);
    }
  }
  return s;
}

}  // namespace bankatest
