#pragma once
// "TOPLU BİLGİ İŞLEME" (Form_TopluGirisler) without a window: one item of the personnel record set
// to one value for the ticked persons over a range of months.
//
// Rules:
//   * only rows that exist are written: a person without a row in a month of the range is passed
//     over and counted (a row holding only the key would be a nameless person);
//   * months 1..22 (a month above 12 is a difference period and is used as typed), the start not
//     after the end;
//   * "Eş Durumu" writes the status and the family allowance by the personnel record's rule (due
//     only for status 1, "1-Eşi çalışmıyor");
//   * "Özel Kesinti" writes the ticked special deductions (all of them) of the active month;
//   * "Ek Ödeme Almıyor" writes Per_EkOdemeAlmiyor ("Var" True, "Yok" False);
//   * the whole run is one unit of work: a failure or a stop leaves everything as it was.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "common/CakismaDenetimi.h"
#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "platform/money/Para.h"

namespace TopluGirisler {

enum class Bilgi {
  LojmanTazminati = 0,
  LojmanKesintisi,
  BireyselEmeklilik,
  Ikraz,
  IlksanIkraz,
  EsDurumu,
  OzelKesinti,
  SendikaAdi,
  IslemKodu,
  Ucretli,
  DigerKesinti,
  EkOdemeAlmiyor,
};
// The twelve items of "Hangi Bilgi" in list order.
const QStringList& BilgiAdlari();
// The personnel-kind name of the grid's column "Ücret Durumu" (0..12); empty outside.
QString UcretDurumu(int ucretli);
// The entries of "Ücretli Per" (the blank one first) and "Eş Durumu" (the blank one first).
const QStringList& UcretliSecenekleri();
const QStringList& EsDurumuSecenekleri();

// A row of the special-deductions grid.
struct OzelKesinti {
  int no = 0;          // Sb_Ozel_Kes_No
  QString tur;         // Sb_Kesinti_Turu
  Para tutar;          // preset Sb_Tutar
  bool onay = false;
};
// The month's special deductions with a name (OzelKesintiYukle), in number order.
QList<OzelKesinti> OzelKesintiYukle(const Donem& donem);
// The month's other-deduction names by Sb_Key (row n stands for Per_Diger_Kes n).
QStringList DigerKesintiAdlari(const Donem& donem);

struct Istek {
  Bilgi bilgi = Bilgi::LojmanTazminati;
  QList<qint32> kisiler;                 // the ticked persons, top to bottom
  QList<Cakisma::Kisi> kimlikler;        // the same persons as listed (guards the rows written)
  int ayBaslangic = 1, ayBitis = 12;
  bool var = false;                      // "Var" (Lojman Tazminatı, Ek Ödeme Almıyor)
  Para tutar;                            // "Miktar"
  int kod = 0;                           // company code, spouse status, personnel kind
  QString metin;                         // union name, action code
  QList<OzelKesinti> ozelKesintiler;     // the grid's rows
  std::array<Para, 10> digerKesintiler;  // the grid's amounts, row 1..10 (missing rows 0)
};

struct Sonuc {
  int yazilan = 0;      // rows written
  int atlanan = 0;      // person-months without a row, passed over
  QStringList baskasinin;  // "no - name" of those whose number is now another person's: passed over
};

// Checks the month range boxes: whole numbers 1..22, the start not after the end. Throws IsHatasi
// with the message for the user.
std::pair<int, int> AyAraligi(const QString& baslangic, const QString& bitis);

// The apply run (Cmd_Aktarma). Throws IsHatasi; a stop (ilerleme) rolls back. A month row whose
// number now holds another person than the one listed (Cakisma::AyniKisi with `kimlikler`) is
// not written; the person is named in `baskasinin`.
Sonuc Aktar(const Donem& donem, const Istek& istek, mvx::liste::ListeIlerleme& ilerleme);
// Writes the person's ticked special deductions of the active month (inside a unit of work).
int PersonelOzelKesintiKaydet(const Donem& donem, qint32 kisi, const QList<OzelKesinti>& satirlar);
// The closing message of a run.
QString SonucMesaji(const Sonuc& s);

}  // namespace TopluGirisler
