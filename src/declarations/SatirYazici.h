#pragma once
// The one writer of the declaration files that go to SGK and the tax administration: the XML of
// the SGK monthly declaration (old and version 2), the MUHSGK XML of both screens and the two
// tab-separated texts for the declaration program's import. Those readers want exact bytes that a
// general XML writer does not give: CR LF line ends, TABs for depth, blanks before "/>" in some
// places, only some characters escaped, a single-byte code page or UTF-8 without a byte-order mark.
//
//   SatirYazici y(Kodlama::Iso8859_9);
//   const QString ad = y.alan(izgara.text(r, 3), kisiAdi, QStringLiteral("Adı"));  // checked
//   y.satir(QStringLiteral("<AD>") + xmlMetin(ad) + QStringLiteral("</AD>"), 3);
//   y.kaydet(yol);                                                           // atomic
//
// Every field taken from the user's data goes through alan(): a control character, or a character
// the file's code page cannot hold, stops the file with a Turkish message naming the person and
// the field (nothing is replaced by "?", nothing is written). The bytes are built in memory and
// saved atomically: an older file of the same name stays as it was until the new one is complete.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "platform/money/Para.h"

namespace Bildirge {

enum class Kodlama {
  Iso8859_9,  // declared "iSO-8859-9": only characters Windows-1254 and ISO-8859-9 encode alike
  Cp1254,     // Windows-1254
  Utf8,       // without a byte-order mark
};

class SatirYazici {
 public:
  explicit SatirYazici(Kodlama kodlama) : kodlama_(kodlama) {}

  // The value of field `alanAdi` of `kim` (a person "3. satır (Ali Kaya)", or "İşveren bilgileri"),
  // unchanged when the file can hold it; else IsHatasi naming both and the character.
  QString alan(const QString& deger, const QString& kim, const QString& alanAdi) const;
  // `girinti` TABs, the text, CR LF. The text is made of checked fields, TABs between them and the
  // program's own texts; a character that cannot be encoded throws IsHatasi all the same.
  void satir(QStringView metin, int girinti = 0);

  const QByteArray& bytes() const { return bytes_; }
  // Writes the bytes atomically; a failure throws IsHatasi naming the file.
  void kaydet(const QString& yol) const;

  // True when `ch` can stand in a file of this encoding (control characters never can).
  bool yazilabilir(QChar ch) const;

 private:
  Kodlama kodlama_;
  QByteArray bytes_;
};

// Attribute values: "&", "<" and the double quote as entity references (">" and "'" stay).
QString xmlNitelik(const QString& metin);
// Element text: "&" and "<" as entity references.
QString xmlMetin(const QString& metin);
// An amount with two decimals, a point and a leading minus, without grouping (1234.50, -0.25).
QString noktaliTutar(const Para& tutar);

}  // namespace Bildirge
