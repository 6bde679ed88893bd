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
#include <concepts>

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
  // The same, with the person's name made only when the message needs it (a file of many persons
  // then builds no name per field).
  template <class Kim>
    requires std::invocable<const Kim&>
  QString alan(const QString& deger, const Kim& kim, const QString& alanAdi) const {
    if (const qsizetype i = yazilamayan(deger); i >= 0) alanHatasi(deger, i, kim(), alanAdi);
    return deger;
  }
  // `girinti` TABs, the text, CR LF. The text is made of checked fields, TABs between them and the
  // program's own texts; a character that cannot be encoded throws IsHatasi all the same.
  void satir(QStringView metin, int girinti = 0);
  // The line `girinti` TABs, "<ad>", the value with "&" and "<" as entity references, "</ad>",
  // CR LF: what satir() writes for the element, without building the line first.
  void eleman(QStringView ad, QStringView deger, int girinti);

  // A line written in pieces, the same bytes as satir() of the pieces joined: satirBaslat() writes
  // the TABs, yaz() a piece as it stands, yazNitelik() a piece as an attribute value (xmlNitelik),
  // satirBitir() the CR LF. A character that cannot be encoded throws IsHatasi as satir() does and
  // takes the unfinished line back out.
  void satirBaslat(int girinti);
  void yaz(QStringView metin);
  void yazNitelik(QStringView metin);
  void satirBitir();

  const QByteArray& bytes() const { return bytes_; }
  // Writes the bytes atomically; a failure throws IsHatasi naming the file.
  void kaydet(const QString& yol) const;

  // True when `ch` can stand in a file of this encoding (control characters never can).
  bool yazilabilir(QChar ch) const;

 private:
  enum class Kacis { Yok, Metin, Nitelik };
  // The index of the first character of `deger` the file cannot hold, -1 when there is none.
  qsizetype yazilamayan(const QString& deger) const;
  [[noreturn]] void alanHatasi(const QString& deger, qsizetype i, const QString& kim, const QString& alanAdi) const;
  void kodla(QStringView metin, Kacis kacis);
  void ekle(QStringView metin);
  void ekleAscii(const char* metin, qsizetype n);

  Kodlama kodlama_;
  QByteArray bytes_;
  qsizetype satirBasi_ = 0;
};

// Attribute values: "&", "<" and the double quote as entity references (">" and "'" stay).
QString xmlNitelik(const QString& metin);
// Element text: "&" and "<" as entity references.
QString xmlMetin(const QString& metin);
// An amount with two decimals, a point and a leading minus, without grouping (1234.50, -0.25).
QString noktaliTutar(const Para& tutar);

}  // namespace Bildirge
