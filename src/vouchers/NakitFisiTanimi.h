#pragma once
// Cash-voucher definitions: a numbered, named template of a voucher (its runs, options, payee,
// reasons and attachments, examining officers, the document the payment rests on) with its 72
// lines (codes, text and item). A definition lives in the payroll database of an institution and
// year: one row of TBLNAKITFISIBASLIK_2004 and 72 rows of TBLNAKITFISIDETAY_2004.
//
// Every write runs as one unit of work and needs the write right (without it IsHatasi with the
// standard refusal, nothing written). A save writes the header columns its screen shows and
// keeps the others as they are stored (a new definition gets the table's defaults for them);
// copies and standard loads carry every header column. The standard definitions are read from
// the template BORDRO.MDX through a read-only connection; the older definition tables
// TBLNAKITFISIBASLIK2004 / TBLNAKITFISIDETAY2004 are never touched.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <optional>

#include "platform/db/Database.h"
#include "platform/money/Para.h"
#include "vouchers/NakitFisiKalemleri.h"

namespace NakitFisi {

inline const QString kBaslikTablosu = QStringLiteral("TBLNAKITFISIBASLIK_2004");
inline const QString kDetayTablosu = QStringLiteral("TBLNAKITFISIDETAY_2004");
inline const QString kYetkiYok = QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");

// One line of a definition (the lines grid's columns 1..5, 7..11, 14 and 15).
struct TanimSatiri {
  int kalem = 0;                       // bytKalemNo, 0 none
  QString aciklama;                    // TxtAciklama
  QString hesapKodu;                   // txtHesKodu
  std::array<QString, 4> fonksiyonel;  // txtFonksiyonelKod1..4
  QString finansKodu;                  // txtFinansKodu
  std::array<QString, 4> ekonomik;     // txtEkonomikKod1..4
  bool operator==(const TanimSatiri&) const = default;
};

// The header of a definition; the options by their column names.
struct TanimBasligi {
  int lngKod = 0;
  QString txtAd;
  // Run rows 1..9: Maaş, Kıstel, Terfi, Ek Ders kinds 1..6 (bytMaasDahil .. bytEkDers6Dahil).
  std::array<bool, 9> dahil{};
  bool bytFarkDahil = false;
  bool bytButceGideriToplami = false;
  bool bytKurumsalKodBasliktatamCiksin = false;
  bool bytNormalPersonel = false;
  bool bytButceDisiAvansVar = false;
  bool bytAraToplamlariYaz = false;
  bool bytEmTazm160Hesapta = false;
  bool bytGirisveArtisinYarisiEmDevKeste = false;
  bool bytEczanelerAyriAyri = false;
  bool bytSosyalYardimUcretteCiksin = false;
  bool bytKisaVadeliYasliliktaCiksin = false;
  bool bytSendikalarAyriAyri = false;
  bool bytYansitma = false;
  bool bytYansitmaOncesiToplam = false;
  bool bytBaslikTekSatir = false;  // "AGİ GELİR VERGİSİNE İLAVE EDİLSİN"
  bool bytSayistayVizesi = false;
  bool bytTutarSagda = false;      // "SGK Toplamlarını Göster"
  QString txtAdiSoyadi, txtKimlikNo, txtBankaAdi, txtHesapNo, txtBankaSaymanlikSubeKodu;
  std::array<QString, 8> nedenler;  // txtNeden1, txtNeden2, txtEk1..txtEk6
  // txtMemur, txtSef, txtMudurYrd, txtVerileEmriNo, txtYevmiyeNo, txtNevi, TxtTarihi, txtNosu
  std::array<QString, 8> tetkik;
  double dblTutari = 0;
  bool operator==(const TanimBasligi&) const = default;
};

struct Tanim {
  TanimBasligi baslik;
  std::array<TanimSatiri, kSatirSayisi> satirlar;  // line r is satirlar[r - 1]
  bool operator==(const Tanim&) const = default;
};

// Every header column, in the table's order.
const QStringList& BaslikSutunlari();
// The header columns each screen shows and saves: the one-institution voucher, and the
// all-institution voucher (which saves the payee and bank only when it stores a definition
// into an institution for a run).
const QStringList& TekKurumSutunlari();
const QStringList& TumKurumSutunlari();
const QStringList& OdemeSutunlari();  // txtAdiSoyadi, txtKimlikNo, txtBankaAdi, txtHesapNo

// The header as column values, and back (a missing or Null value reads as 0 / empty).
QVariantMap BaslikDegerleri(const TanimBasligi& b);
TanimBasligi BaslikOku(const QVariantMap& degerler);

// The definition `kod`: its header when there is one, and its lines (line r empty when not
// stored). std::nullopt header when the number has no header row.
struct OkunanTanim {
  std::optional<TanimBasligi> baslik;
  std::array<TanimSatiri, kSatirSayisi> satirlar;
};
OkunanTanim TanimOku(const mvx::db::Database& db, int kod);
bool TanimVar(const mvx::db::Database& db, int kod);
// The definitions of the database by number: (number, name).
QList<std::pair<int, QString>> TanimListesi(const mvx::db::Database& db);
// The largest definition number; 0 when there is none.
int EnBuyukKod(const mvx::db::Database& db);

// Saves the definition under t.baslik.lngKod (1 or more): the header's `sutunlar` (lngKod is
// always written) and the 72 lines, replacing what the number had, in one unit of work.
void TanimKaydet(const mvx::db::Database& db, const Tanim& t, const QStringList& sutunlar, bool yazmaHakki);
// Deletes the definition's lines and header in one unit of work.
void TanimSil(const mvx::db::Database& db, int kod, bool yazmaHakki);
// Stores definition `kaynakKod` of `kaynak` (the same database for a copy, the template for a
// standard load) under `yeniKod` of `hedef`, with every header column and its lines, replacing
// what `yeniKod` had. Throws IsHatasi when the source has no such definition.
void TanimKopyala(const mvx::db::Database& hedef, const mvx::db::Database& kaynak, int kaynakKod, int yeniKod,
                  bool yazmaHakki);

// The template BORDRO.MDX the standard definitions come from (the program folder first, then
// the template folders); std::nullopt when there is none.
std::optional<QString> SablonYolu(const QString& programYolu);
// The template's definitions in number order (the standard list: position 1, 2, ...); empty
// when there is no template.
QList<std::pair<int, QString>> StandartTanimlar(const QString& programYolu);
// Loads the standard definition at `sira` (1-based position in StandartTanimlar) under `yeniKod`.
void StandartTanimYukle(const mvx::db::Database& hedef, const QString& programYolu, int sira, int yeniKod,
                        bool yazmaHakki);
// When the database holds no definition: every definition of the template, headers and lines,
// in one unit of work. Returns true when it copied. Needs no write right: an empty table is
// seeded on its first use, as the template's rows are part of a new database.
bool SablondanDoldur(const mvx::db::Database& db, const QString& programYolu);

}  // namespace NakitFisi
