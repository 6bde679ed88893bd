/*
 * Prints the general cash voucher for the ticked institutions in one run, either one voucher for
 * each or a single summed one. The screen's state lives in grids and in baslik; TanimYukle fills
 * them from a stored definition, tanim() gathers them back into one, and degisti() compares that
 * with the snapshot kayitli_. Yukle must run for the month first, because it builds the
 * institution list and the difference rows. Yazdir then gives the screen's definition and ticks to
 * a fresh GenelNakitFisi for each institution and collects the pages in one report, along with a
 * status line for each.
 */
#include "vouchers/KrmGenelNakitFisi.h"

#include <QDate>

#include "bank/BankaTanimlari.h"
#include "common/KurumSecimKurali.h"
#include "common/Hata.h"
#include "common/ListeBilgileri.h"
#include "common/ListeYazdirma.h"
#include "common/Okuyucular.h"
#include "platform/text/Regional.h"
#include "vouchers/GenelNakitFisi.h"
#include "vouchers/actGenelNakitFisi.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::Sheet;
using namespace NakitFisi;

KrmGenelNakitFisi::KrmGenelNakitFisi(int bytSSK) : bytSSK_(bytSSK), secim_(kurumlar_, kSec) {
  kurumlar_.setMaxCols(kSec);
  kurumlar_.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Kurum Adı"), QStringLiteral("S")});
  kurumlar_.setFormat(CellRange::column(kNo), CellFormat::staticText().aligned(Qt::AlignRight));
  kurumlar_.setFormat(CellRange::column(kAdi), CellFormat::staticText());

  hesaplar_.setMaxCols(1);
  hesaplar_.setFormat(CellRange::column(1), CellFormat::check());
  hesaplar_.setText(0, 1, QStringLiteral("Seç"));
  hesaplar_.setMaxRows(GenelNakitFisi::kSabitSatir);
  // Row r takes caption r - 1, so this list must hold at least kSabitSatir entries and keep the
  // order of the GenelNakitFisi row constants.
  const QStringList basliklar{QStringLiteral("Maaş"),
                              QStringLiteral("Kıstel"),
                              QStringLiteral("Terfi"),
                              QStringLiteral("Ek Ders (Gündüz)"),
                              QStringLiteral("Ek Ders (Gece)"),
                              QStringLiteral("Ek Ders (H.Sonu)"),
                              QStringLiteral("Ek Ders (P.Dışı Gündüz)"),
                              QStringLiteral("Ek Ders (P.Dışı Gece)"),
                              QStringLiteral("Ek Ders (P.Dışı H.Sonu)"),
                              QStringLiteral("Fazla Mesai")};
  for (int r = 1; r <= GenelNakitFisi::kSabitSatir; ++r) {
    hesaplar_.setText(r, 0, basliklar.at(r - 1));
    hesaplar_.setText(r, 1, QStringLiteral("0"));
  }

  detay_.setMaxCols(dDetay);
  detay_.setMaxRows(kSatirSayisi);
  detay_.setTexts(0, 1,
                  {QStringLiteral("Hes. No"), QStringLiteral("Fonk Kod1"), QStringLiteral("Fonk Kod2"),
                   QStringLiteral("Fonk Kod3"), QStringLiteral("Fonk Kod4"), QStringLiteral("Fin. Kodu"),
                   QStringLiteral("Eko. Kod1"), QStringLiteral("Eko. Kod2"), QStringLiteral("Eko. Kod3"),
                   QStringLiteral("Eko. Kod4"), QStringLiteral("Borç"), QStringLiteral("Alacak"),
                   QStringLiteral("Hesap / Ayrıntı Adı"), QStringLiteral("Hesap Kalemi"),
                   QStringLiteral("Eczane/ Sendika Detayı ")});
  // The empty first entry makes the combo index equal the item number, with 0 meaning no item.
  // KalemSec and detayHucreleriniKur rely on this.
  QStringList kalemler{QString()};
  kalemler += KalemAdlari();
  detay_.setFormat(CellRange::column(dKalem), CellFormat::combo(kalemler));
  detay_.setColHidden(dKalem, true);
  detay_.setFormat(CellRange::columns(dBorc, dAlacak), CellFormat::staticText().aligned(Qt::AlignRight));
  detay_.setLocked(CellRange::columns(dBorc, dAlacak), true);
  // The combo format has to be in place before this loop, since KalemSec sets a combo index in
  // each row.
  for (int r = 1; r <= kSatirSayisi; ++r) {
    detay_.setText(r, 0, QString::number(r));
    KalemSec(r, 0);
  }

  NakitFisi::NedenIzgarasiKur(ilgiliNeden_);
  NakitFisi::TetkikIzgarasiKur(tetkikEden_);
  tetkikEden_.setFormat(CellRange::cell(7, 1), CellFormat::date());

  GenelNakitFisi::ListeSayfasiKur(sendikalar_);
  GenelNakitFisi::ListeSayfasiKur(eczaneler_);
  baslik.bytBaslikTekSatir = true;
  islemTarihi = mvx::text::formatDate(QDate::currentDate());
}

QString KrmGenelNakitFisi::Baslik() const {
  switch (bytSSK_) {
    case 1: return QStringLiteral("NUVEX Genel Nakit Fişi SSK Ek Ders");
    case 2: return QStringLiteral("NUVEX Genel Nakit Fişi Sözleşmeli");
    default: return QStringLiteral("NUVEX Genel Nakit Fişi");
  }
}

// Prepares the screen for month d. The difference rows depend on the month, so it has to run again
// when the month changes.
void KrmGenelNakitFisi::Yukle(const Donem& d) {
  KurumYukle(d.SabitDb);
  // Cutting back to the fixed rows drops the difference rows of an earlier call; otherwise each
  // reload would append them again.
  hesaplar_.setMaxRows(GenelNakitFisi::kSabitSatir);
  for (mvx::db::Cursor c = d.BordroDb.query(
           QStringLiteral("SELECT Sb_Fark_Ay FROM Sabit_Fark_Bilgileri WHERE Sb_Ay = ? ORDER BY Sb_Fark_Ay"), {d.Ay});
       c.next();) {
    const int r = hesaplar_.appendRow();
    hesaplar_.setText(r, 0, QStringLiteral("Fark ") + QString::number(MGenel::NullToCurrency(c.value(0)).wholePart()));
    hesaplar_.setText(r, 1, QStringLiteral("0"));
  }
  // Kind 1 covers additional lessons, so the salary, kıstel, terfi and difference rows cannot be
  // ticked by hand. The inner check skips the difference range when the month has none, as its
  // first row would then lie beyond the last.
  if (bytSSK_ == 1) {
    hesaplar_.setLocked(CellRange::rows(GenelNakitFisi::kMaas, GenelNakitFisi::kTerfi), true);
    if (hesaplar_.maxRows() >= GenelNakitFisi::kIlkFark)
      hesaplar_.setLocked(CellRange::rows(GenelNakitFisi::kIlkFark, hesaplar_.maxRows()), true);
  }
  SablondanDoldur(d.BordroDb, d.ProgramYolu);
}

void KrmGenelNakitFisi::KurumYukle(const mvx::db::Database& sabitDb) { mvx::liste::KurumlariYukle(sabitDb, secim_); }

// The count is queried first so that a list with no stored record gives 3 copies, while an
// existing record decides for itself.
int KrmGenelNakitFisi::NushaSayisiOku(const mvx::db::Database& sabitDb) {
  const QVariant var =
      sabitDb.lookup(QStringLiteral("SELECT COUNT(*) FROM ListeBilgileri WHERE ListeAdi = ?"), {kListeAdi});
  if (var.toInt() == 0) return 3;
  return mvx::liste::ListeBilgisi::nushaSayisiOku(sabitDb, kListeAdi);
}

// Reads the copy count from the box's text: " 2 " gives 2, while "", "abc" and "-1" give no value.
// 0 is accepted, and Yazdir then adds no pages.
std::optional<int> KrmGenelNakitFisi::NushaSayisi(const QString& kutu) {
  bool tamam = false;
  const int n = kutu.trimmed().toInt(&tamam);
  if (!tamam || n < 0) return std::nullopt;
  return n;
}

// The definition number in kodMetni, or 0 when there is no usable one: empty, not a number,
// negative or above 2147483647. Callers treat 0 as "no definition": TanimYukle does nothing,
// TanimKaydet returns false and Yazdir throws.
int KrmGenelNakitFisi::kod() const {
  bool tamam = false;
  const qlonglong n = kodMetni.trimmed().toLongLong(&tamam);
  if (!tamam || n < 0 || n > 2147483647) return 0;
  return int(n);
}

// Shows the stored definition of the number in kodMetni. The header goes in before the lines
// because KalemSec reads its bytSendikalarAyriAyri and bytEczanelerAyriAyri flags to decide which
// lines get a detail button.
void KrmGenelNakitFisi::TanimYukle(const Donem& d) {
  const int k = kod();
  if (k == 0) return;
  sendikalar_.setMaxRows(0);
  const OkunanTanim o = TanimOku(d.BordroDb, k);
  if (o.baslik) {
    const TanimBasligi& b = *o.baslik;
    yuklenen_ = b;
    baslik = b;
    NakitFisi::BasligiGoster(b, bytSSK_ == 1, hesaplar_, GenelNakitFisi::kIlkFark, ilgiliNeden_, tetkikEden_);
  }
  // The lines, also of a number without a header.
  Sheet::UpdateBatch toplu(detay_);
  for (int r = 1; r <= kSatirSayisi; ++r) {
    const TanimSatiri& s = o.satirlar[size_t(r - 1)];
    for (int c = 1; c <= dAdi; ++c) detay_.setText(r, c, QString());
    NakitFisi::SatiriGoster(detay_, kDetaySutunlari, r, s);
    KalemSec(r, s.kalem);
  }
  // The snapshot is taken from the screen, not from the record read, so both sides of the later
  // comparison in degisti() pass through the same grids and trimming.
  kayitli_ = tanim();
}

// Builds the definition from the screen as it stands, without changing the screen. It serves
// saving, comparing and printing alike, so a field left out here would be lost in all three.
Tanim KrmGenelNakitFisi::tanim() const {
  Tanim t;
  t.baslik = baslik;
  // What this screen does not show comes from the definition as it was loaded.
  t.baslik.bytGirisveArtisinYarisiEmDevKeste = yuklenen_.bytGirisveArtisinYarisiEmDevKeste;
  t.baslik.bytSosyalYardimUcretteCiksin = yuklenen_.bytSosyalYardimUcretteCiksin;
  t.baslik.bytKisaVadeliYasliliktaCiksin = yuklenen_.bytKisaVadeliYasliliktaCiksin;
  t.baslik.txtAdiSoyadi = yuklenen_.txtAdiSoyadi;
  t.baslik.txtKimlikNo = yuklenen_.txtKimlikNo;
  t.baslik.txtBankaAdi = yuklenen_.txtBankaAdi;
  t.baslik.txtHesapNo = yuklenen_.txtHesapNo;
  t.baslik.txtBankaSaymanlikSubeKodu = yuklenen_.txtBankaSaymanlikSubeKodu;
  // The number comes from kodMetni, not from the loaded header: load 5, type 7, and the result is
  // definition 7 with the hidden fields of 5.
  t.baslik.lngKod = kod();
  t.baslik.txtAd = baslik.txtAd.trimmed();
  NakitFisi::TanimIzgaralari{hesaplar_, GenelNakitFisi::kIlkFark, ilgiliNeden_, tetkikEden_, detay_, kDetaySutunlari}
      .oku(t);
  return t;
}

// Without a snapshot, as after EkraniTemizle, the definition counts as changed, so a new one can
// be saved.
bool KrmGenelNakitFisi::degisti() const { return !kayitli_ || *kayitli_ != tanim(); }

// Returns true only when something was written. kayitli_ is renewed after the write, so a write
// that throws leaves the definition marked as changed.
bool KrmGenelNakitFisi::TanimKaydet(const Donem& d, bool yazmaHakki) {
  if (kod() == 0 || !yazmaHakki || !degisti()) return false;
  const Tanim t = tanim();
  NakitFisi::TanimKaydet(d.BordroDb, t, TumKurumSutunlari(), true);
  kayitli_ = t;
  return true;
}

// Empties the definition but keeps the institution list and the voucher date.
void KrmGenelNakitFisi::EkraniTemizle() {
  Sheet::UpdateBatch toplu(detay_);
  for (int r = 1; r <= kSatirSayisi; ++r) {
    for (int c = 1; c <= dAdi; ++c) detay_.setText(r, c, QString());
    KalemSec(r, 0);
  }
  kodMetni.clear();
  TanimBasligi bos;
  bos.bytBaslikTekSatir = true;
  baslik = bos;
  // yuklenen_ is emptied too; otherwise tanim() would carry the payee and the other hidden fields
  // of the former definition into the next one.
  yuklenen_ = bos;
  for (int r = 1; r <= hesaplar_.maxRows(); ++r) hesaplar_.setText(r, 1, QStringLiteral("0"));
  for (int r = 1; r <= 8; ++r) ilgiliNeden_.setText(r, 1, QString());
  for (int r = 1; r <= 9; ++r) tetkikEden_.setText(r, 1, QString());
  kayitli_.reset();
}

// The flag decides whether the kSendika lines have a detail button, so every line's cell is
// rebuilt. Setting the flag in baslik alone would leave the buttons as they were.
void KrmGenelNakitFisi::SendikaAyriAyriAyarla(bool ayri) {
  baslik.bytSendikalarAyriAyri = ayri;
  for (int r = 1; r <= kSatirSayisi; ++r) detayHucreleriniKur(r);
}

// The same for the kBireyselEmeklilik lines, whose button depends on this flag.
void KrmGenelNakitFisi::EczaneAyriAyriAyarla(bool ayri) {
  baslik.bytEczanelerAyriAyri = ayri;
  for (int r = 1; r <= kSatirSayisi; ++r) detayHucreleriniKur(r);
}

// Sets a line's item, with a number outside 0..kKalemSayisi becoming 0. Setting the combo index
// directly would skip the rebuild of the detail cell.
void KrmGenelNakitFisi::KalemSec(int satir, int kalem) {
  detay_.setComboIndex(satir, dKalem, kalem >= 0 && kalem <= kKalemSayisi ? kalem : 0);
  detayHucreleriniKur(satir);
}

// Makes the detail cell of line r fit its item: an unlocked button when the item is broken down
// one by one, else locked and empty text. Clearing the text keeps an old detail from staying
// behind after the item changes. A combo without a selection counts as item 0.
void KrmGenelNakitFisi::detayHucreleriniKur(int r) {
  const int kalem = std::max(0, detay_.comboIndex(r, dKalem));
  const bool dugme = (kalem == kSendika && baslik.bytSendikalarAyriAyri) ||
                     (kalem == kBireyselEmeklilik && baslik.bytEczanelerAyriAyri);
  detay_.setFormat(CellRange::cell(r, dDetay),
                   dugme ? CellFormat::button(QStringLiteral("Detay")) : CellFormat::staticText());
  if (!dugme) detay_.setText(r, dDetay, QString());
  detay_.setLocked(CellRange::cell(r, dDetay), !dugme);
}

bool KrmGenelNakitFisi::SatirTasi(int satir, int yon) {
  const int hedef = satir + yon;
  if (satir < 1 || satir > kSatirSayisi || hedef < 1 || hedef > kSatirSayisi) return false;
  detay_.swapRows(satir, hedef);
  detay_.setText(satir, 0, QString::number(satir));
  detay_.setText(hedef, 0, QString::number(hedef));
  return true;
}

HesapSecimi KrmGenelNakitFisi::hesapSecimi() const {
  HesapSecimi h;
  h.maas = hesaplar_.isTicked(GenelNakitFisi::kMaas, 1);
  h.kistel = hesaplar_.isTicked(GenelNakitFisi::kKistel, 1);
  h.terfi = hesaplar_.isTicked(GenelNakitFisi::kTerfi, 1);
  // The six additional-lesson rows must stay consecutive from kEkDers on, in the order of the
  // ekDers array.
  for (int i = 0; i < 6; ++i) h.ekDers[size_t(i)] = hesaplar_.isTicked(GenelNakitFisi::kEkDers + i, 1);
  h.fazlaMesai = hesaplar_.isTicked(GenelNakitFisi::kFazlaMesai, 1);
  // The month number is read back from the row's caption: "Fark 3" without its first five
  // characters is "3". The caption written in Yukle and this offset must change together.
  for (int r = GenelNakitFisi::kIlkFark; r <= hesaplar_.maxRows(); ++r)
    if (hesaplar_.isTicked(r, 1)) h.farklar << int(MGenel::NullToCurrency(hesaplar_.text(r, 0).mid(5)).wholePart());
  return h;
}

// Throws SecimEksik before any work when no definition number or no account is chosen. The
// definition is captured once up front, so every institution gets the same one apart from the
// payee fields.
KrmGenelNakitFisi::Sonuc KrmGenelNakitFisi::Yazdir(const Donem& secili, const Secenekler& s, mvx::liste::ListeIlerleme& ilerleme,
                                                   const mvx::liste::KurumDongusu::DonemKurucu& kurucu) {
  if (kod() == 0) throw SecimEksik(kTanimSecilmemis, kTanimSecilmemisBaslik);
  const HesapSecimi secim = hesapSecimi();
  if (secim.hicbiri()) throw SecimEksik(kHesapSecilmemis, kHesapSecilmemisBaslik);
  const Tanim ekrandaki = tanim();
  const bool farkVar = !secim.farklar.isEmpty();

  Sonuc sonuc;
  sonuc.rapor = std::make_unique<ArGenelNakitFisiBos>();
  const QList<mvx::liste::KurumDongusu::Kurum> kurumlar =
      mvx::liste::KurumDongusu::isaretliKurumlar(secim_, kNo, kAdi);
  // Filled by institution number inside the loop. An institution without an entry afterwards was
  // not brought to an end there, and the closing pass works out why.
  QHash<int, KurumRaporu> raporlar;

  const auto dongu = mvx::liste::KurumDongusu(kurucu).calistir(
      secili, kurumlar,
      [&](const Donem& donem) {
        KurumRaporu rapor{donem.KurumNo, donem.KurumAdi};
        // The payee: the institution's first bank.
        Tanim t = ekrandaki;
        // The payee fields are cleared first so that an institution without a bank prints them
        // empty instead of showing the payee from the screen's definition.
        t.baslik.txtAdiSoyadi.clear();
        t.baslik.txtKimlikNo.clear();
        t.baslik.txtBankaAdi.clear();
        t.baslik.txtHesapNo.clear();
        const QList<Banka::KurumBankasi> bankalari = Banka::KurumBankalariniOku(donem.BordroDb);
        if (!bankalari.isEmpty()) {
          t.baslik.txtBankaAdi = (bankalari.first().bankaAdi + u' ' + bankalari.first().subesi).trimmed();
          t.baslik.txtHesapNo = bankalari.first().kurumHesapNo;
        }
        const bool kaydet = s.tanimiKaydet && s.yazmaHakki;
        if (kaydet) NakitFisi::TanimKaydet(donem.BordroDb, t, TumKurumSutunlari() + OdemeSutunlari(), true);

        GenelNakitFisi fis(bytSSK_);
        fis.Yukle(donem, false);
        fis.islemTarihi = islemTarihi;
        // After a save the voucher loads the definition by its number; otherwise it is handed t
        // directly and nothing is stored.
        if (kaydet) {
          fis.kodMetni = QString::number(kod());
          fis.TanimYukle(donem);
        } else {
          fis.TanimGoster(donem, t);
        }
        // The screen's ticks of rows 1..10; a ticked difference row: all of the institution's own.
        for (int r = 1; r <= GenelNakitFisi::kSabitSatir; ++r)
          fis.hesaplar().setText(r, 1, hesaplar_.text(r, 1) == QLatin1String("1") ? QStringLiteral("1")
                                                                                  : QStringLiteral("0"));
        // Difference months vary between institutions, so the screen's rows cannot be matched one
        // to one. If "Fark 3" is ticked on the screen and the institution has 2 and 5, both of its
        // rows are ticked. Kind 1 takes none, matching the locked rows on the screen.
        for (int r = GenelNakitFisi::kIlkFark; r <= fis.hesaplar().maxRows(); ++r)
          fis.hesaplar().setText(r, 1, farkVar && bytSSK_ != 1 ? QStringLiteral("1") : QStringLiteral("0"));
        fis.PersonelGetir(donem);
        if (fis.seciliKisiler().isEmpty()) {
          rapor.durum = KurumDurumu::PersonelYok;
          raporlar.insert(donem.KurumNo, rapor);
          return;
        }
        const NakitFisi::Sonuc hesap = fis.cmdHesapla_Click(donem);
        // The sum grows in both modes, before any test for zero amounts. The union flag is the
        // screen's, and the same one goes to BilgiAktar below, so the sums are read back the way
        // they were gathered.
        BilgiOlustur(sonuc.toplam, hesap, ekrandaki.baslik.bytSendikalarAyriAyri);
        QStringList aciklama = hesap.uyarilar;
        aciklama << NakitFisi::DengesizlikMesaji(hesap.toplamlar, s.paraBirimi);
        aciklama.removeAll(QString());
        rapor.aciklama = aciklama.join(u' ');
        // In summary mode the institution only adds to the total and gets no page of its own.
        // Otherwise a page needs a non-zero debit or credit and at least one copy; a copy count of
        // 0 is therefore reported as TutarYok as well.
        if (s.icmal) {
          rapor.durum = KurumDurumu::Toplandi;
        } else if ((fis.toplamlar.borc.isZero() && fis.toplamlar.alacak.isZero()) || s.nusha <= 0) {
          rapor.durum = KurumDurumu::TutarYok;
        } else {
          actGenelNakitFisi belge(fis.Baski(donem, 0, false, s.paraBirimi, s.kurusBirimi));
          belge.run();
          mvx::liste::nushalariEkle(belge.document(), sonuc.rapor->document(), s.nusha);
          rapor.durum = KurumDurumu::Yazdirildi;
        }
        raporlar.insert(donem.KurumNo, rapor);
      },
      ilerleme);

  // The report follows the order of the ticked institutions, whatever order the loop's results
  // arrived in.
  sonuc.iptalEdildi = dongu.iptalEdildi || ilerleme.iptalIstendi();
  for (const auto& k : kurumlar) {
    // An institution the loop left without an entry is first assumed to have no payroll file; an
    // error found below overrides that.
    KurumRaporu r = raporlar.value(k.no, KurumRaporu{k.no, k.ad, KurumDurumu::BordroYok, {}});
    r.ad = k.ad;
    // Errors are matched by their "number: " prefix. For institution 12, "12: text" matches and
    // mid(4) leaves "text"; the colon keeps institution 1 from matching it.
    for (const QString& h : dongu.hatalar)
      if (h.startsWith(QString::number(k.no) + QStringLiteral(": "))) {
        r.durum = KurumDurumu::Hata;
        r.aciklama = h.mid(QString::number(k.no).size() + 2);
      }
    if (!dongu.islenen.contains(k.no) && !dongu.atlanan.contains(k.no) && !raporlar.contains(k.no)) continue;  // cancelled
    sonuc.kurumlar << r;
  }

  // The summed voucher, on the working institution's header, with the screen's definition.
  if (s.icmal && !sonuc.iptalEdildi) {
    // Skipped after a cancellation, since the total would then cover only some of the ticked
    // institutions.
    const Donem& d = secili;
    GenelNakitFisi fis(bytSSK_);
    fis.Yukle(d, false);
    fis.islemTarihi = islemTarihi;
    fis.TanimGoster(d, ekrandaki);
    fis.BilgiAktar(sonuc.toplam, ekrandaki.baslik.bytSendikalarAyriAyri);
    if ((!fis.toplamlar.borc.isZero() || !fis.toplamlar.alacak.isZero()) && s.nusha > 0) {
      actGenelNakitFisi belge(fis.Baski(d, 0, true, s.paraBirimi, s.kurusBirimi));
      belge.run();
      mvx::liste::nushalariEkle(belge.document(), sonuc.rapor->document(), s.nusha);
    }
  }
  // Committed once, after all copies are in. This also runs when no page was added, so the caller
  // gets a report in every case that does not throw.
  sonuc.rapor->document().commit();
  return sonuc;
}

// One text line for each institution: number, name, status, then any warnings in brackets. For an
// error the explanation is already part of the status, so it is not repeated in brackets.
QStringList KrmGenelNakitFisi::RaporMetni(const QList<KurumRaporu>& raporlar) {
  QStringList l;
  for (const KurumRaporu& r : raporlar) {
    QString durum;
    switch (r.durum) {
      case KurumDurumu::Yazdirildi: durum = QStringLiteral("nakit fişi yazdırıldı"); break;
      case KurumDurumu::Toplandi: durum = QStringLiteral("toplam nakit fişine eklendi"); break;
      case KurumDurumu::TutarYok: durum = QStringLiteral("nakit fişinde tutar yok"); break;
      case KurumDurumu::PersonelYok: durum = QStringLiteral("seçilebilecek personel yok"); break;
      case KurumDurumu::BordroYok: durum = QStringLiteral("bordro dosyası bulunamadı"); break;
      case KurumDurumu::Hata: durum = QStringLiteral("hata: ") + r.aciklama; break;
    }
    // Name and status go into a single arg call so that a "%3" inside a name is not taken for the
    // placeholder of the status.
    QString satir = QStringLiteral("%1 - %2: %3").arg(r.no).arg(r.ad, durum);
    if (r.durum != KurumDurumu::Hata && !r.aciklama.isEmpty()) satir += QStringLiteral(" (%1)").arg(r.aciklama);
    l << satir;
  }
  return l;
}
