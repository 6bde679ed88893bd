/*
 * Keeps a cash voucher's state in grids and plain fields and runs the steps from loading to
 * printing on them. A load fills the run rows, banks and persons; a definition then sets the
 * options and lines, and the calculation gathers ticks, persons and definition from the grids and
 * writes amounts, lists and totals back. Totals and print data are later read from those same
 * cells, so typed changes count. The chosen bank, the options in baslik and the definition number
 * steer several steps and must be set before the methods that read them. A snapshot of the
 * definition tells whether there is anything to save.
 */
#include "vouchers/GenelNakitFisi.h"

#include <QDate>
#include <QSet>

#include "bank/BankaTanimlari.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "engine/AyarOkuyuculari.h"
#include "engine/SecimListeleri.h"
#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/db/Schema.h"
#include "platform/text/Regional.h"
#include "vouchers/NakitFisiPersoneli.h"
#include "vouchers/NakitFisiSorgusu.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::Sheet;
using namespace NakitFisi;

namespace NakitFisi {

// Adds to what t already holds, so the caller starts with an empty one and calls this once per
// institution. It sums hamSatirlar, not the finished satirlar, and an absent amount counts as
// zero: debits of 100, none and 50 on one line leave 150.
void BilgiOlustur(KurumlarToplami& t, const Sonuc& s, bool sendikalarAyriAyri) {
  for (int r = 0; r < kSatirSayisi; ++r) {
    t.satirlar[size_t(r)].first += s.hamSatirlar[size_t(r)].borc.value_or(Para());
    t.satirlar[size_t(r)].second += s.hamSatirlar[size_t(r)].alacak.value_or(Para());
  }
  // Without separate unions t.sendikalar stays as it was; BilgiAktar takes the same flag and then
  // shows an empty union list.
  if (sendikalarAyriAyri) DetayBirlestir(t.sendikalar, s.sendikalar);
  DetayBirlestir(t.besler, s.besler);
  t.toplamlar.borc += s.toplamlar.borc;
  t.toplamlar.alacak += s.toplamlar.alacak;
  t.toplamlar.asilBorc += s.toplamlar.asilBorc;
  t.toplamlar.asilKesinti += s.toplamlar.asilKesinti;
  t.toplamlar.ogi += s.toplamlar.ogi;
}

}  // namespace NakitFisi

namespace {

const QColor kMavi(0, 0, 255);
const QColor kSiyah(0, 0, 0);

}  // namespace

// The column order is the one liste and listeYaz address by number: 1 the account, 2 to 5 and 7 to
// 10 the two four-part codes, 6 the finance code, then debit, credit and text. Moving a column
// means changing all three.
void GenelNakitFisi::ListeSayfasiKur(Sheet& s) {
  s.setMaxCols(13);
  s.setTexts(0, 1,
             {QStringLiteral("Hes. Kodu"), QStringLiteral("Fonk Kod1"), QStringLiteral("Fonk Kod2"),
              QStringLiteral("Fonk Kod3"), QStringLiteral("Fonk Kod4"), QStringLiteral("Fin. Kodu"),
              QStringLiteral("Eko. Kod1"), QStringLiteral("Eko. Kod2"), QStringLiteral("Eko. Kod3"),
              QStringLiteral("Eko. Kod4"), QStringLiteral("Borç"), QStringLiteral("Alacak"),
              QStringLiteral("Gider-Gelir-Kesinti Veya Ayrıntının Çeşidi")});
  s.setFormat(CellRange::columns(GenelNakitFisi::lBorc, GenelNakitFisi::lAlacak),
              CellFormat::number(2, -999999999999.99, 999999999999.99));
}

// Builds the grids so that the object can be used before Yukle. The order at the end matters:
// DetayTemizle sets each line's item to blank, so the items are chosen after it, and the cell
// set-up it triggers needs the column formats already in place.
GenelNakitFisi::GenelNakitFisi(int bytSSK) : bytSSK_(bytSSK) {
  // The run grid: ten fixed rows, the extra-lesson kinds 2..6 hidden.
  hesaplar_.setMaxCols(1);
  hesaplar_.setFormat(CellRange::column(1), CellFormat::check());
  hesaplar_.setText(0, 1, QStringLiteral("Seç"));
  hesaplar_.setMaxRows(kSabitSatir);
  const QStringList satirBasliklari{QStringLiteral("Maaş"), QStringLiteral("Kıstel"), QStringLiteral("Terfi"),
                                    QStringLiteral("Ek Ders"), QStringLiteral("Ek Ders 2"), QStringLiteral("Ek Ders 3"),
                                    QStringLiteral("Ek Ders 4"), QStringLiteral("Ek Ders 5"), QStringLiteral("Ek Ders 6"),
                                    QStringLiteral("Fazla Mesai")};
  for (int r = 1; r <= kSabitSatir; ++r) {
    hesaplar_.setText(r, 0, satirBasliklari.at(r - 1));
    hesaplar_.setText(r, 1, QStringLiteral("0"));
  }
  // Hidden rows still exist and can be ticked by code; hesapSecimi reads them like the visible
  // ones.
  for (int r = 5; r <= 9; ++r) hesaplar_.setRowHidden(r, true);

  personel_.setMaxCols(pRenk);
  personel_.setTexts(0, 1,
                     {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Seç"),
                      QStringLiteral("Görev Yeri"), QStringLiteral("Soyadı Adı"), QStringLiteral("Vergi No"),
                      QString()});
  personel_.setFormat(CellRange::column(pNo), CellFormat::integer());
  personel_.setFormat(CellRange::column(pAdiSoyadi), CellFormat::staticText());
  personel_.setLocked(CellRange::columns(pNo, pAdiSoyadi), true);
  personel_.setFormat(CellRange::column(pSec), CellFormat::check());
  for (int c : {pGorevYeri, pSoyadiAdi, pVergiNo, pRenk}) personel_.setColHidden(c, true);

  // The 72 lines: codes, debit, credit, text, the item (a list after a blank entry), the Detay
  // button, the pay results' amount.
  detay_.setMaxCols(dAsil);
  detay_.setMaxRows(kSatirSayisi);
  detay_.setTexts(0, 1,
                  {QStringLiteral("No"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                   QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("Kd."), QStringLiteral("1"),
                   QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("Borç"),
                   QStringLiteral("Alacak"), QStringLiteral("Adı"), QStringLiteral("Hesap Kalemi"),
                   QStringLiteral("Sendika"), QStringLiteral("ASIL TUtar")});
  // The blank entry takes index 0, so the combo index of a line equals its item number and 0 means
  // no item.
  QStringList kalemler{QString()};
  kalemler += KalemAdlari();
  detay_.setFormat(CellRange::column(dKalem), CellFormat::combo(kalemler));
  for (int c : {dBorc, dAlacak, dAsil}) detay_.setFormat(CellRange::column(c), CellFormat::edit().aligned(Qt::AlignRight));
  detay_.setFormat(CellRange::column(dSendika), CellFormat::staticText());
  detay_.setLocked(CellRange::column(dSendika), true);
  detay_.setColHidden(dAsil, true);
  for (int r = 1; r <= kSatirSayisi; ++r) detay_.setText(r, 0, QString::number(r));

  NakitFisi::NedenIzgarasiKur(ilgiliNeden_);
  NakitFisi::TetkikIzgarasiKur(tetkikEden_);

  ListeSayfasiKur(sendikalar_);
  ListeSayfasiKur(besler_);

  baslik.bytBaslikTekSatir = true;
  islemTarihi = mvx::text::formatDate(QDate::currentDate());
  DetayTemizle();
  // Before a definition is loaded every line r carries item r.
  for (int r = 1; r <= kSatirSayisi; ++r) KalemSec(r, r);
}

QString GenelNakitFisi::Baslik() const {
  switch (bytSSK_) {
    case 1: return QStringLiteral("NUVEX GENEL NAKİT FİŞİ SSK EK DERS");
    case 2: return QStringLiteral("NUVEX GENEL NAKİT FİŞİ SÖZLEŞMELİ MEMUR");
    case 3: return QStringLiteral("NUVEX GENEL NAKİT FİŞİ SÖZLEŞMELİ SSK");
    default: return QStringLiteral("NUVEX GENEL NAKİT FİŞİ");
  }
}

// Prepares the voucher for one month, in an order the later steps rely on: the difference rows
// must exist before they are locked, and the bank and personnel kind are set before the persons
// are listed. It loads no definition; that is left to Aktiflestir or TanimYukle.
void GenelNakitFisi::Yukle(const Donem& d, bool sablondanDoldur) {
  yil_ = d.yil();
  // The extra lessons of the active month, or the separately calculated part of its period.
  ekDersAyi = d.Ay;
  aySecimiGorunur = false;
  if (Module_EkDers::AyriHesaplanir(d)) {
    aySecimiGorunur = true;
    // 99 and 98 select the earlier part of the period. In January this gives 99 with the names of
    // months 12 and 1 as captions; in month 7 it gives 98 with months 6 and 7.
    ekDersAyi = d.Ay == 1 ? 99 : 98;
    aySecimi[0] = Module_Ortak::AyAdiGetir(d.Ay == 1 ? 12 : 6);
    aySecimi[1] = Module_Ortak::AyAdiGetir(d.Ay);
  }
  // When no signatories can be read, those already held stay.
  if (auto o = OnayDosyasiOku(d.ProgramYolu, d.KurumNo)) onaylar = *o;
  // The month's switch of the premiums computed from the base (nothing is written).
  if (const auto s = Sabitler::SabitBilgileriOku(d.BordroDb, d.Ay)) matrahtan_ = s->Sb_SGKMatrahtanHesapla;
  farkSatirlariniEkle(d);
  // The insured extra-lesson voucher computes neither salaries nor differences.
  if (bytSSK_ == 1) {
    hesaplar_.setLocked(CellRange::rows(kMaas, kTerfi), true);
    // A month without difference periods has only the ten fixed rows, and the range would run
    // backwards from 11 to 10.
    if (hesaplar_.maxRows() >= kIlkFark) hesaplar_.setLocked(CellRange::rows(kIlkFark, hesaplar_.maxRows()), true);
  }
  if (sablondanDoldur) SablondanDoldur(d.BordroDb, d.ProgramYolu);
  bankalar = genelmodule::Bankalar(d);
  // The first bank is preselected; a definition loaded afterwards takes its account from this
  // choice through bankaHesabiniUygula.
  banka = bankalar.isEmpty() ? -1 : 0;
  personelTuru = 0;
  PersonelGetir(d);
}

// Cuts the grid back to the fixed rows first, so a repeated load does not pile up periods. The
// caption doubles as storage: hesapSecimi gets the period number back by cutting off the five
// characters of "Fark ", so "Fark 3" yields 3. Changing the caption breaks that.
void GenelNakitFisi::farkSatirlariniEkle(const Donem& d) {
  hesaplar_.setMaxRows(kSabitSatir);
  for (mvx::db::Cursor c = d.BordroDb.query(
           QStringLiteral("SELECT Sb_Fark_Ay FROM Sabit_Fark_Bilgileri WHERE Sb_Ay = ? ORDER BY Sb_Fark_Ay"), {d.Ay});
       c.next();) {
    const int r = hesaplar_.appendRow();
    hesaplar_.setText(r, 0, QStringLiteral("Fark ") + QString::number(MGenel::NullToCurrency(c.value(0)).wholePart()));
    hesaplar_.setText(r, 1, QStringLiteral("0"));
  }
}

// Maps the opening form to a definition number, the runs to tick and, for some openers, the
// personnel kind. The persons are listed once at the end, when the definition and kind that decide
// the list are both settled.
void GenelNakitFisi::Aktiflestir(const Donem& d, const QString& acilanFormAdi, bool sadeMenu) {
  const auto yukle = [&](int kod, std::initializer_list<int> satirlar) {
    kodMetni = QString::number(kod);
    // Loading comes before the ticks are cleared, because a definition brings its own run ticks,
    // which the opener's choice replaces.
    TanimYukle(d);
    for (int r = 1; r <= hesaplar_.maxRows(); ++r) hesaplar_.setText(r, 1, QStringLiteral("0"));
    for (int r : satirlar) hesaplar_.setText(r, 1, QStringLiteral("1"));
  };
  const QString a = acilanFormAdi;
  if (a == QLatin1String("Form_Maas_Hesabi")) {
    yukle(1, {kMaas});
  } else if (a == QLatin1String("Form_Kistel_Hesabi")) {
    yukle(1, {kKistel});
  } else if (a == QLatin1String("frmFarkMaas")) {
    yukle(1, {});
    // The number of difference rows depends on the month, so they are ticked by a loop instead of
    // a fixed list; with no periods nothing is ticked.
    for (int r = kIlkFark; r <= hesaplar_.maxRows(); ++r) hesaplar_.setText(r, 1, QStringLiteral("1"));
  } else if (a == QLatin1String("Terfi")) {
    yukle(1, {kTerfi});
  } else if (a == QLatin1String("EkDersNormal")) {
    yukle(2, {4, 5, 6, 7, 8, 9});
  } else if (a == QLatin1String("EkDersSSK")) {
    SGK_EKDERS_EKRAN_DOLDUR(d, sadeMenu);
  } else if (a == QLatin1String("SozlesmeliMemur")) {
    yukle(6, {kMaas});
    personelTuruGorunur = false;
  } else if (a == QLatin1String("SozlesmeliGecici")) {
    sgkListesi = false;
    personelTuru = 6;  // "Geçici SSK'lılar"
    yukle(7, {kMaas});
    personelTuruGorunur = false;
  } else if (a == QLatin1String("Sozlesmeli4B")) {
    yukle(8, {kMaas});
    personelTuruGorunur = false;
  } else if (a == QLatin1String("SozlesmeliIskur")) {
    sgkListesi = false;
    personelTuru = 5;  // "İşkur Geçici Personel"
    yukle(9, {kMaas});
    personelTuruGorunur = false;
  } else {
    // An unknown opener gets definition 1 and keeps the run ticks that the definition brings.
    kodMetni = QStringLiteral("1");
    TanimYukle(d);
  }
  PersonelGetir(d);
}

// Uses the same 99 and 98 as Yukle; a choice other than 0 means the active month itself.
void GenelNakitFisi::AySec(const Donem& d, int secim) {
  if (secim == 0)
    ekDersAyi = d.Ay == 1 ? 99 : 98;
  else
    ekDersAyi = d.Ay;
}

// Parses into 64 bits first so that a number too large for int is recognised and not cut off. " 12
// " gives 12; an empty text, "12a", "-3" and "3000000000" give 0, which the callers treat as no
// definition.
int GenelNakitFisi::kod() const {
  bool tamam = false;
  const qlonglong n = kodMetni.trimmed().toLongLong(&tamam);
  if (!tamam || n < 0 || n > 2147483647) return 0;
  return int(n);
}

// Shared by the stored and the in-memory definition. With baslikVar false the options and payee on
// the screen stay and only the lines are replaced. The options come first because KalemSec looks
// at the separate-unions option to decide whether a line gets its Detay button.
void GenelNakitFisi::tanimiGoster(const Tanim& t, bool baslikVar) {
  if (baslikVar) {
    const TanimBasligi& b = t.baslik;
    // The assignment below replaces the whole struct, so these two fields are set aside and put
    // back; the callers then let bankaHesabiniUygula decide them.
    const QString hesapNo = baslik.txtHesapNo, subeNo = baslik.txtBankaSaymanlikSubeKodu;
    baslik = b;
    // A stored advance option arms the advance passes as ticking it does.
    ButceDisiAvansAyarla(b.bytButceDisiAvansVar);
    NakitFisi::BasligiGoster(b, bytSSK_ == 1, hesaplar_, kIlkFark, ilgiliNeden_, tetkikEden_);
    // txtBankaAdi is not read back: the bank box keeps its choice.
    baslik.txtHesapNo = hesapNo;
    baslik.txtBankaSaymanlikSubeKodu = subeNo;
  }
  // Also blanks debit, credit and amount, so results of an earlier calculation do not stand beside
  // the new lines.
  DetayTemizle();
  Sheet::UpdateBatch toplu(detay_);
  for (int r = 1; r <= kSatirSayisi; ++r) {
    const TanimSatiri& s = t.satirlar[size_t(r - 1)];
    NakitFisi::SatiriGoster(detay_, kDetaySutunlari, r, s);
    KalemSec(r, s.kalem);
  }
}

// Reads the definition, shows it and takes the snapshot for degisti. A number of 0 returns before
// anything is touched. When the number has no header record, the lines read are still shown, but
// the options and the bank account stay as they are.
void GenelNakitFisi::TanimYukle(const Donem& d) {
  const int k = kod();
  if (k == 0) return;
  sendikalar_.setMaxRows(0);
  besler_.setMaxRows(0);
  const OkunanTanim o = TanimOku(d.BordroDb, k);
  Tanim t;
  t.satirlar = o.satirlar;
  if (o.baslik) t.baslik = *o.baslik;
  tanimiGoster(t, o.baslik.has_value());
  if (o.baslik) bankaHesabiniUygula(d, *o.baslik);
  toplamlar = {};
  uyarilar.clear();
  // The snapshot is read back from the screen, not copied from t, so trimming and the bank's
  // account, applied just before, do not count as changes by the user.
  kayitli_ = tanim();
}

// Sets the number from the definition itself, so a later tanim or PersonelGetir works with that
// number. Because it clears the line amounts, it has to run before BilgiAktar, not after.
void GenelNakitFisi::TanimGoster(const Donem& d, const Tanim& t) {
  kodMetni = QString::number(t.baslik.lngKod);
  sendikalar_.setMaxRows(0);
  besler_.setMaxRows(0);
  tanimiGoster(t, true);
  bankaHesabiniUygula(d, t.baslik);
  toplamlar = {};
  uyarilar.clear();
  kayitli_ = tanim();
}

// Writes the definition's values first as the fallback, then replaces them step by step. Without a
// chosen bank, with a bank that has no positive number, or with one the institution does not hold,
// the method ends and the fallback stands.
void GenelNakitFisi::bankaHesabiniUygula(const Donem& d, const TanimBasligi& tanimdaki) {
  // The account and the branch's treasury number: the chosen bank's when the institution has
  // it, else the definition's.
  baslik.txtHesapNo = tanimdaki.txtHesapNo;
  baslik.txtBankaSaymanlikSubeKodu = tanimdaki.txtBankaSaymanlikSubeKodu;
  const int siraNo = banka >= 0 && banka < bankalar.size() ? genelmodule::BankaSiraNoAl(bankalar.at(banka)) : 0;
  if (siraNo <= 0) return;
  const std::optional<Banka::KurumBankasi> kurumun = Banka::KurumBankasiOku(d.BordroDb, siraNo);
  if (!kurumun) return;
  baslik.txtHesapNo = kurumun->kurumHesapNo;
  const std::optional<Banka::SubeKaydi> sube = Banka::SubeOku(d.SabitDb, kurumun->subeSiraNo);
  // Once the institution's bank is found the definition's branch number no longer applies: a
  // branch that cannot be read leaves the field empty.
  baslik.txtBankaSaymanlikSubeKodu = sube ? sube->saymanlikSubeKodu : QString();
}

// Collects the definition from the fields and the grids. The number comes from the typed text and
// the bank name from the chosen list entry, so whatever baslik holds for those two is overwritten.
// Texts are trimmed, so added blanks at the ends do not make degisti report a change.
Tanim GenelNakitFisi::tanim() const {
  Tanim t;
  t.baslik = baslik;
  t.baslik.lngKod = kod();
  t.baslik.txtAd = baslik.txtAd.trimmed();
  NakitFisi::TanimIzgaralari{hesaplar_, kIlkFark, ilgiliNeden_, tetkikEden_, detay_, kDetaySutunlari}.oku(t);
  t.baslik.txtBankaAdi = banka >= 0 && banka < bankalar.size() ? bankalar.at(banka).trimmed() : QString();
  t.baslik.txtAdiSoyadi = baslik.txtAdiSoyadi.trimmed();
  t.baslik.txtKimlikNo = baslik.txtKimlikNo.trimmed();
  t.baslik.txtHesapNo = baslik.txtHesapNo.trimmed();
  t.baslik.txtBankaSaymanlikSubeKodu = baslik.txtBankaSaymanlikSubeKodu.trimmed();
  return t;
}

// Without a snapshot, as before the first load or after EkraniTemizle, the voucher counts as
// changed.
bool GenelNakitFisi::degisti() const { return !kayitli_ || *kayitli_ != tanim(); }

bool GenelNakitFisi::TanimKaydet(const Donem& d, bool yazmaHakki) {
  if (kod() == 0 || !yazmaHakki || !degisti()) return false;
  const Tanim t = tanim();
  NakitFisi::TanimKaydet(d.BordroDb, t, TekKurumSutunlari(), true);
  // Set only after the write has returned: if it throws, the voucher still counts as changed and
  // can be saved again.
  kayitli_ = t;
  return true;
}

// The item column is a combo and is reset by index, not by text. The cell set-up must follow that
// reset, since it reads the item: with item 0 the Detay button goes and debit and credit can be
// typed again.
void GenelNakitFisi::DetayTemizle() {
  Sheet::UpdateBatch toplu(detay_);
  for (int r = 1; r <= kSatirSayisi; ++r) {
    for (int c = 1; c <= dAsil; ++c)
      if (c != dKalem) detay_.setText(r, c, QString());
    detay_.setComboIndex(r, dKalem, 0);
    detayHucreleriniKur(r);
  }
}

void GenelNakitFisi::EkraniTemizle() {
  DetayTemizle();
  kodMetni.clear();
  NakitFisi::TanimBasligi bos;
  bos.bytBaslikTekSatir = true;
  baslik = bos;
  // The assignment to baslik clears the option but not the caption of the calculation button; this
  // call resets both.
  ButceDisiAvansAyarla(false);
  for (int r = 1; r <= hesaplar_.maxRows(); ++r) hesaplar_.setText(r, 1, QStringLiteral("0"));
  // Eight rows are the two reasons and six attachments; the run rows above are counted from the
  // grid because their number varies with the month.
  for (int r = 1; r <= 8; ++r) ilgiliNeden_.setText(r, 1, QString());
  for (int r = 1; r <= 9; ++r) tetkikEden_.setText(r, 1, QString());
  toplamlar = {};
  kayitli_.reset();
}

// Rebuilds the personnel grid from the definition number, the family, the personnel kind and the
// definition's bytNormalPersonel, so a definition has to be loaded first. When ticks are kept,
// they are collected by the old number before the rows go, and each new row looks up its person's
// old number to find them.
void GenelNakitFisi::PersonelGetir(const Donem& d, bool isaretlerKalsin) {
  const int tanimNo = kod();
  // The ticks as the officer left them, by the number each person was listed at.
  QHash<qint32, QString> isaretler;
  if (isaretlerKalsin)
    for (int r = 1; r <= personel_.maxRows(); ++r)
      isaretler.insert(qint32(MGenel::NullToCurrency(personel_.text(r, pNo)).wholePart()), personel_.text(r, pSec));
  // The month's persons as listed, before the rows.
  Numaralama::ListeYuklemesi yeni = Numaralama::ListeYuklemesi::ayin(d.BordroDb, d.Ay);
  // Compares the new listing with the previous one and must therefore run before yukleme_ is
  // replaced on the next line.
  const QHash<qint32, qint32> oncekiNo = isaretlerKalsin ? yeni.oncekiNumaralar(yukleme_) : QHash<qint32, qint32>();
  yukleme_ = std::move(yeni);
  const QList<PersonelSatiri> liste =
      NakitFisi::PersonelGetir(d, tanimNo, bytSSK_, personelTuru, baslik.bytNormalPersonel);
  Sheet::UpdateBatch toplu(personel_);
  personel_.setMaxRows(0);
  for (const PersonelSatiri& p : liste) {
    const int r = personel_.appendRow();
    personel_.setText(r, pNo, QString::number(p.no));
    personel_.setText(r, pAdiSoyadi, p.adSoyad);
    personel_.setText(r, pGorevYeri, p.gorevYeri);
    personel_.setText(r, pSoyadiAdi, p.soyadAd);
    personel_.setText(r, pVergiNo, p.vergiNo);
    if (p.secilebilir) {
      personel_.setFormat(CellRange::cell(r, pSec), CellFormat::check());
      personel_.setLocked(CellRange::cell(r, pSec), false);
      const auto onceki = oncekiNo.constFind(p.no);
      // A person listed at 7 with "0" who now has 8 is found through 8 to 7 and stays unticked. A
      // person without an earlier number starts ticked, as does everyone when the ticks are not
      // kept.
      personel_.setText(r, pSec, onceki == oncekiNo.cend() ? QStringLiteral("1") : isaretler.value(*onceki, QStringLiteral("1")));
      personel_.setText(r, pRenk, QStringLiteral("0"));
      personel_.setForeColor(CellRange::row(r), kSiyah);
    } else {
      // A person who cannot be chosen gets a text cell in place of a check box; TumunuIsaretle
      // recognises such rows by the cell kind and passes over them.
      personel_.setFormat(CellRange::cell(r, pSec), CellFormat::staticText());
      personel_.setText(r, pSec, QString());
      personel_.setLocked(CellRange::cell(r, pSec), true);
      personel_.setText(r, pRenk, kMaviRenk);
      personel_.setForeColor(CellRange::row(r), kMavi);
    }
  }
}

// Sets the personnel kind before the definition is loaded and replaces that definition's run ticks
// with the six extra-lesson rows. It does not list the persons: a caller other than Aktiflestir
// has to call PersonelGetir afterwards.
void GenelNakitFisi::SGK_EKDERS_EKRAN_DOLDUR(const Donem& d, bool sadeMenu) {
  Q_UNUSED(sadeMenu);  // the screen disables the box in the simplified menu
  sgkListesi = true;
  personelTuru = 0;
  personelTuruGorunur = true;
  kodMetni = QStringLiteral("5");
  TanimYukle(d);
  for (int r = 1; r <= hesaplar_.maxRows(); ++r) hesaplar_.setText(r, 1, QStringLiteral("0"));
  for (int r = 4; r <= 9; ++r) hesaplar_.setText(r, 1, QStringLiteral("1"));
}

void GenelNakitFisi::TumunuIsaretle(bool isaretli) {
  Sheet::UpdateBatch toplu(personel_);
  for (int r = 1; r <= personel_.maxRows(); ++r)
    if (personel_.kind(r, pSec) == mvx::grid::CellKind::Check)
      personel_.setText(r, pSec, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
}

// Returns the numbers shown in the ticked rows, in list order. They are valid only for the listing
// held in yukleme_, which is why the calculation hands both to ListeEylemi together.
QList<int> GenelNakitFisi::seciliKisiler() const {
  QList<int> l;
  for (int r = 1; r <= personel_.maxRows(); ++r)
    if (personel_.isTicked(r, pSec)) l << int(MGenel::NullToCurrency(personel_.text(r, pNo)).wholePart());
  return l;
}

// Turns the run ticks into a selection; extra-lesson index 0 is row 4 and index 5 is row 9.
HesapSecimi GenelNakitFisi::hesapSecimi() const {
  HesapSecimi h;
  h.maas = hesaplar_.isTicked(kMaas, 1);
  h.kistel = hesaplar_.isTicked(kKistel, 1);
  h.terfi = hesaplar_.isTicked(kTerfi, 1);
  for (int i = 0; i < 6; ++i) h.ekDers[size_t(i)] = hesaplar_.isTicked(kEkDers + i, 1);
  h.fazlaMesai = hesaplar_.isTicked(kFazlaMesai, 1);
  // Here the period number is cut out of the caption that farkSatirlariniEkle wrote.
  for (int r = kIlkFark; r <= hesaplar_.maxRows(); ++r)
    if (hesaplar_.isTicked(r, 1)) h.farklar << int(MGenel::NullToCurrency(hesaplar_.text(r, 0).mid(5)).wholePart());
  return h;
}

// Removes amounts, both lists and the totals together, so that none of them outlives the others.
// Codes, texts and items of the lines stay.
void GenelNakitFisi::tutarlariTemizle() {
  Sheet::UpdateBatch toplu(detay_);
  for (int r = 1; r <= kSatirSayisi; ++r)
    for (int c : {dBorc, dAlacak, dAsil}) detay_.setText(r, c, QString());
  sendikalar_.setMaxRows(0);
  besler_.setMaxRows(0);
  toplamlar = {};
}

// Collects the input from the screen, sums within an act on the listed persons, and only then
// writes the results. With the advance option on, the button caption is the state: the first run
// is the debit pass, the next the credit pass, then debit again. A failed run leaves the caption
// alone, so repeating it repeats the same pass.
Sonuc GenelNakitFisi::cmdHesapla_Click(const Donem& d) {
  baslik.bytBaslikTekSatir = true;  // every calculation adds the allowance to the income tax
  Girdi g;
  g.tanim = tanim();
  g.hesaplar = hesapSecimi();
  g.kisiler = seciliKisiler();
  g.bytSSK = bytSSK_;
  g.ekDersAyi = ekDersAyi;
  const bool avans = baslik.bytButceDisiAvansVar;
  g.avans = !avans                          ? AvansGecisi::Yok
            : hesaplaBasligi == kAvansliBorc ? AvansGecisi::Borc
            : hesaplaBasligi == kAvansliAlacak ? AvansGecisi::Alacak
                                               : AvansGecisi::Yok;
  Sonuc s;
  const QString rutin = QStringLiteral("frmGenelNakitFisi:cmdHesapla_Click");
  try {
    // The ticked persons as listed: nothing is summed for the holder of a number now.
    Numaralama::ListeEylemi::calistir(yukleme_, g.kisiler, rutin, [&](const Numaralama::ListeEylemi&) { s = Hesapla(d, g); });
  } catch (const SecimEksik&) {
    throw;
  } catch (const Numaralama::NumaraKaydi& e) {
    tutarlariTemizle();
    // The new list is in place before the exception goes on, so the user sees the current numbers
    // together with the message. The ticks move with the persons.
    PersonelGetir(d, true);
    throw Numaralama::NumaraKaydi(e.kayanlar(), rutin, Numaralama::ListeRetSonucu(true));
  } catch (...) {
    tutarlariTemizle();
    throw;
  }
  {
    Sheet::UpdateBatch toplu(detay_);
    for (int r = 1; r <= kSatirSayisi; ++r) {
      const SatirTutari& t = s.satirlar[size_t(r - 1)];
      detay_.setText(r, dBorc, HucreMetni(t.borc));
      detay_.setText(r, dAlacak, HucreMetni(t.alacak));
      detay_.setText(r, dAsil, HucreMetni(t.asil));
      // The fifth code of a line is overwritten only where the calculation supplies a unit code;
      // elsewhere the definition's code stays.
      if (const auto& b = s.birimKodu[size_t(r - 1)]) detay_.setText(r, dFonk5, *b);
    }
  }
  listeYaz(sendikalar_, s.sendikalar);
  listeYaz(besler_, s.besler);
  toplamlar = s.toplamlar;
  uyarilar = s.uyarilar;
  // Remembers the pass just finished for KalemToplamlariniHesapla; it must be read from the
  // caption before the next line switches it.
  avansTipi_ = !avans ? AvansGecisi::Yok : hesaplaBasligi == kAvansliBorc ? AvansGecisi::Borc : AvansGecisi::Alacak;
  if (avans) hesaplaBasligi = hesaplaBasligi == kAvansliBorc ? kAvansliAlacak : kAvansliBorc;
  return s;
}

// Reads the amounts from the cells, so typed corrections reach the totals and the print. Grid row
// r is array index r - 1.
Satirlar GenelNakitFisi::satirlar() const {
  Satirlar s{};
  for (int r = 1; r <= kSatirSayisi; ++r) {
    s[size_t(r - 1)].borc = HucreTutari(detay_.text(r, dBorc));
    s[size_t(r - 1)].alacak = HucreTutari(detay_.text(r, dAlacak));
    s[size_t(r - 1)].asil = HucreTutari(detay_.text(r, dAsil));
  }
  return s;
}

// The counterpart of listeYaz, with the same column positions.
DetayListesi GenelNakitFisi::liste(const Sheet& s) const {
  DetayListesi l;
  for (int r = 1; r <= s.maxRows(); ++r) {
    DetaySatiri d;
    d.hesapKodu = s.text(r, 1).trimmed();
    for (int i = 0; i < 4; ++i) d.fonksiyonel[size_t(i)] = s.text(r, 2 + i).trimmed();
    d.finansKodu = s.text(r, 6).trimmed();
    for (int i = 0; i < 4; ++i) d.ekonomik[size_t(i)] = s.text(r, 7 + i).trimmed();
    // An empty cell leaves the amount absent, which is different from zero; listeYaz in turn
    // leaves the cell of an absent amount empty.
    if (!s.text(r, lBorc).trimmed().isEmpty()) d.borc = MGenel::NullToCurrency(s.text(r, lBorc));
    if (!s.text(r, lAlacak).trimmed().isEmpty()) d.alacak = MGenel::NullToCurrency(s.text(r, lAlacak));
    d.ad = s.text(r, lAdi).trimmed();
    l << d;
  }
  return l;
}

// Replaces the rows of the list and does not append, so an empty list clears the grid.
void GenelNakitFisi::listeYaz(Sheet& s, const DetayListesi& l) {
  Sheet::UpdateBatch toplu(s);
  s.setMaxRows(0);
  for (const DetaySatiri& d : l) {
    const int r = s.appendRow();
    s.setText(r, 1, d.hesapKodu);
    for (int i = 0; i < 4; ++i) s.setText(r, 2 + i, d.fonksiyonel[size_t(i)]);
    s.setText(r, 6, d.finansKodu);
    for (int i = 0; i < 4; ++i) s.setText(r, 7 + i, d.ekonomik[size_t(i)]);
    if (d.borc) s.setNumber(r, lBorc, d.borc->toDouble());
    if (d.alacak) s.setNumber(r, lAlacak, d.alacak->toDouble());
    s.setText(r, lAdi, d.ad);
  }
}

// Recomputes the totals from the cells without reading the pay results again. The credit sums of
// the two detail lists go in beside the lines, and afterwards only the lines fed by a list get
// their credit rewritten; the other cells keep what was typed.
void GenelNakitFisi::KalemToplamlariniHesapla() {
  Satirlar s = satirlar();
  std::array<int, kSatirSayisi> kalemler{};
  // A combo without a selection may report a negative index, which is counted as item 0.
  for (int r = 1; r <= kSatirSayisi; ++r) kalemler[size_t(r - 1)] = std::max(0, detay_.comboIndex(r, dKalem));
  ToplamAyarlari a;
  a.sendikalarAyriAyri = baslik.bytSendikalarAyriAyri;
  a.agiGelirVergisine = baslik.bytBaslikTekSatir;
  a.butceDisiAvans = baslik.bytButceDisiAvansVar;
  // Takes the pass of the last calculation, not the caption, which already names the next one.
  a.avans = avansTipi_;
  a.matrahtan = (bytSSK_ == 1 || bytSSK_ == 3) && matrahtan_;
  a.yil = yil_;
  toplamlar = NakitFisi::KalemToplamlariniHesapla(s, kalemler, DetayAlacakToplami(liste(sendikalar_)),
                                                  DetayAlacakToplami(liste(besler_)), a);
  Sheet::UpdateBatch toplu(detay_);
  for (int r = 1; r <= kSatirSayisi; ++r) {
    const int k = kalemler[size_t(r - 1)];
    // The same condition by which detayHucreleriniKur locks debit and credit; if the two differ, a
    // typed amount could be overwritten.
    if (k == kBireyselEmeklilik || (k == kSendika && a.sendikalarAyriAyri))
      detay_.setText(r, dAlacak, HucreMetni(s[size_t(r - 1)].alacak));
  }
}

BaskiTablosu GenelNakitFisi::BilgiHazirla(const Donem& d) {
  // A month without stored constants is printed with default values for the institution and unit
  // codes.
  const Sabitler::SabitBilgileri s = Sabitler::SabitBilgileriOku(d.BordroDb, d.Ay).value_or(Sabitler::SabitBilgileri{});
  const BaskiTablosu t = NakitFisi::BilgiHazirla(tanim(), satirlar(), liste(sendikalar_), liste(besler_),
                                                 s.Sb_KurumsalKod.trimmed(), s.Sb_BirimKodu.trimmed());
  lngYazilacakSatirSayisi = t.yazilacakSatirSayisi;
  return t;
}

// Gathers the voucher as it stands in the grids and fields and calculates nothing itself, so
// cmdHesapla_Click or BilgiAktar has to have filled the amounts. The line count is taken from the
// finished table, as in BilgiHazirla.
NakitFisiBaskisi GenelNakitFisi::Baski(const Donem& d, int kisiPerNo, bool icmal, const QString& paraBirimi,
                                      const QString& kurusBirimi) {
  FisBilgileri f;
  f.tanim = tanim();
  f.islemTarihi = islemTarihi;
  f.bankaMetni = f.tanim.baslik.txtBankaAdi;
  f.hesapNo = baslik.txtHesapNo;
  f.subeSaymanlikNo = baslik.txtBankaSaymanlikSubeKodu;
  f.satirlar = satirlar();
  f.sendikalar = liste(sendikalar_);
  f.besler = liste(besler_);
  f.toplamlar = toplamlar;
  f.onaylar = onaylar;
  f.kisiPerNo = kisiPerNo;
  NakitFisiBaskisi b = BaskiHazirla(d, f, icmal, paraBirimi, kurusBirimi);
  lngYazilacakSatirSayisi = b.tablo.yazilacakSatirSayisi;
  return b;
}

// Replaces the amounts on the screen with the accumulated ones; it does not add to them. The
// codes, texts and items come from the definition shown before.
void GenelNakitFisi::BilgiAktar(const KurumlarToplami& t, bool sendikalarAyriAyri) {
  {
    Sheet::UpdateBatch toplu(detay_);
    for (int r = 1; r <= kSatirSayisi; ++r) {
      detay_.setText(r, dBorc, HucreMetni(t.satirlar[size_t(r - 1)].first));
      detay_.setText(r, dAlacak, HucreMetni(t.satirlar[size_t(r - 1)].second));
    }
  }
  toplamlar = t.toplamlar;
  // The empty list removes union rows that an earlier voucher may have left in the grid.
  listeYaz(sendikalar_, sendikalarAyriAyri ? t.sendikalar : DetayListesi{});
  listeYaz(besler_, t.besler);
}

// Switching the option on starts again with the debit pass, even when the credit pass was due, and
// turns the subtotals off. Switching it off does not bring the subtotals back.
void GenelNakitFisi::ButceDisiAvansAyarla(bool varMi) {
  baslik.bytButceDisiAvansVar = varMi;
  hesaplaBasligi = varMi ? kAvansliBorc : kHesapla;
  if (varMi) baslik.bytAraToplamlariYaz = false;
}

void GenelNakitFisi::SendikaAyriAyriAyarla(bool ayri) {
  baslik.bytSendikalarAyriAyri = ayri;
  // The option changes whether a union line takes its amount from the list, so the button and
  // locks are renewed on each line.
  for (int r = 1; r <= kSatirSayisi; ++r) detayHucreleriniKur(r);
}

// An item outside 0 to kKalemSayisi becomes the blank entry. The index is set first, because the
// cell set-up reads it back from the grid.
void GenelNakitFisi::KalemSec(int satir, int kalem) {
  detay_.setComboIndex(satir, dKalem, kalem >= 0 && kalem <= kKalemSayisi ? kalem : 0);
  detayHucreleriniKur(satir);
}

// Derives button and locks from the line's item and the union option, so it must be called after
// either changes. Pension lines have a list in any case, union lines only when unions are kept
// apart.
void GenelNakitFisi::detayHucreleriniKur(int r) {
  const int kalem = std::max(0, detay_.comboIndex(r, dKalem));
  const bool detayli = kalem == kBireyselEmeklilik || (kalem == kSendika && baslik.bytSendikalarAyriAyri);
  if (detayli) {
    detay_.setFormat(CellRange::cell(r, dSendika), CellFormat::button(QStringLiteral("Detay")));
    detay_.setLocked(CellRange::cell(r, dSendika), false);
  } else {
    detay_.setFormat(CellRange::cell(r, dSendika), CellFormat::staticText());
    detay_.setText(r, dSendika, QString());
    detay_.setLocked(CellRange::cell(r, dSendika), true);
  }
  // The debit and credit of a line that takes its list's sum are not typed.
  detay_.setLocked(CellRange::block(r, dBorc, r, dAlacak), detayli);
}

// Both rows are checked before the swap: row 1 with -1 would reach the header row 0, and the last
// row with +1 would leave the grid.
bool GenelNakitFisi::SatirTasi(int satir, int yon) {
  const int hedef = satir + yon;
  if (satir < 1 || satir > kSatirSayisi || hedef < 1 || hedef > kSatirSayisi) return false;
  detay_.swapRows(satir, hedef);
  // The row headers are the line numbers.
  detay_.setText(satir, 0, QString::number(satir));
  detay_.setText(hedef, 0, QString::number(hedef));
  return true;
}
