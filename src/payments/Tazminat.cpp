/*
 * Works out severance amounts from length of service and monthly contract pay, lists them in a
 * grid and enters their sums on a cash voucher. TazminatSabitOku supplies the month's figures or
 * the reason they are refused, and TazminatHesapla turns the selected persons into rows, one each
 * for years, months and days, with a separate list of those skipped. Those rows feed both
 * TazminatListesiniDoldur and TazminatFisiDoldur. The voucher's layout comes from
 * TazminatFisiYukle, which should run before the amounts are filled in, since it resets the sheet.
 */
#include "payments/Tazminat.h"

#include <QDir>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"
#include "engine/OdemeRakamlari.h"
#include "engine/SozlesmeliUcret.h"
#include "payments/NakitFisiSatirlari.h"
#include "payments/OdemeOrtak.h"
#include "platform/grid/GridFile.h"
#include "platform/io/LineFile.h"

namespace Odeme {

using mvx::grid::Sheet;

// Counts service in 30-day months with both end days included; invalid or reversed dates give no
// value. From 20 March 2019 to 10 January 2021 the raw differences are 2 years, -2 months and -9
// days; borrowing turns them into 1 year, 9 months and 21 days.
std::optional<HizmetSuresi> HizmetSuresiHesapla(const QDate& s, const QDate& e) {
  if (!s.isValid() || !e.isValid() || e < s) return std::nullopt;
  HizmetSuresi h;
  h.yil = e.year() - s.year();
  h.ay = e.month() - s.month();
  // Day 31 counts as 30, and the 1 added makes the last day count, so the same date twice gives
  // one day.
  h.gun = std::min(e.day(), 30) - std::min(s.day(), 30) + 1;
  if (h.gun < 0) {
    h.gun += 30;
    --h.ay;
  }
  if (h.ay < 0) {
    h.ay += 12;
    --h.yil;
  }
  // A full 30 days becomes a month, and this must come before the month test: 1 January to 31
  // December gives 11 months and 30 days, then 12 months, then 1 year.
  if (h.gun >= 30) {
    h.gun -= 30;
    ++h.ay;
  }
  if (h.ay >= 12) {
    h.ay -= 12;
    ++h.yil;
  }
  if (h.yil < 0) return std::nullopt;
  return h;
}

QString HizmetSuresiMetni(const std::optional<HizmetSuresi>& s) {
  if (!s) return {};
  QString m;
  if (s->yil > 0) m += QString::number(s->yil) + QStringLiteral(" yıl, ");
  if (s->ay > 0) m += QString::number(s->ay) + QStringLiteral(" ay, ");
  if (s->gun > 0) m += QString::number(s->gun) + QStringLiteral(" gün.");
  return m;
}

// A refusal is kept in `red` instead of being thrown, so the caller still gets a result and
// KatsayiYokMesaji can report it later. Exceptions other than IsHatasi pass through.
TazminatSabitleri TazminatSabitOku(const Donem& donem) {
  TazminatSabitleri k;
  try {
    const Hesaplama::OdemeRakamlari r = Hesaplama::AyinRakamlari(donem, donem.Ay, kTazminatIsi);
    const Hesaplama::Rakamlar& s = r.sabit();
    k.maasKatsayisi = s.Sb_Maas_Katsayisi();
    k.rakamlar = s;
    k.onayNotu = r.onayNotu();
  } catch (const IsHatasi& e) {
    k.red = e.mesaj();
  }
  return k;
}

// Empty means the calculation may go on. A stored refusal comes first, because the coefficient is
// then missing too and the general message would hide the real reason.
QString KatsayiYokMesaji(const Donem& donem, const TazminatSabitleri& k) {
  if (!k.red.isEmpty()) return k.red;
  if (k.maasKatsayisi) return {};
  return QStringLiteral("%1 ayında maaş katsayısı yok.").arg(Module_Ortak::AyAdiGetir(donem.Ay));
}

// A missing file and an empty one both give an empty text, so the caller cannot tell them apart.
QString TazminatOraniOku(const QString& programYolu) {
  const auto s = mvx::io::readLines(QDir(programYolu).filePath(QStringLiteral("TazmOran.ini")));
  if (!s || s->isEmpty()) return {};
  return s->first().trimmed();
}

// `hata` may be null and is written only on failure.
bool TazminatOraniYaz(const QString& programYolu, const QString& oran, QString* hata) {
  mvx::io::LineFileWriter w(QDir(programYolu).filePath(QStringLiteral("TazmOran.ini")), mvx::io::TextEncoding::Utf8);
  w.print(oran.trimmed());
  if (w.save()) return true;
  if (hata) *hata = w.errorString();
  return false;
}

QList<TazminatKisisi> TazminatPersonelYukle(const Donem& donem) {
  QList<TazminatKisisi> l;
  auto c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Brans, Per_Gorev, Per_Ise_Ilk_Giris_Tarihi, "
                     "Per_Emeklilik_Tarihi FROM Personel_Genel WHERE Per_Ay = ? AND Per_Ucretli = 7 ORDER BY Per_Sira_No"),
      {donem.Ay});
  while (c.next()) {
    TazminatKisisi k;
    k.perNo = qint32(MGenel::NullToCurrency(c, 0).wholePart());
    k.adSoyad = MGenel::NullToTrimmedString(c, 1) + u' ' + MGenel::NullToTrimmedString(c, 2);
    k.brans = MGenel::NullToTrimmedString(c, 3);
    k.gorev = MGenel::NullToTrimmedString(c, 4);
    // A missing date becomes an invalid QDate, and the person stays in the list.
    k.giris = c.value(5).toDate();
    k.ayrilis = c.value(6).toDate();
    l << k;
  }
  return l;
}

// A missing coefficient stops the whole calculation, while a fault in one person's record puts
// that person in `atlananlar` and the loop goes on. A person is either skipped or given rows,
// never both, because the skips come before the first row is added.
TazminatSonucu TazminatHesapla(const Donem& donem, const QList<TazminatKisisi>& kisiler, const TazminatSabitleri& k,
                               const Hesaplama::YazilanOran& damgaOrani, const QDate& islemTarihi) {
  // Must stay ahead of the loop, which dereferences `maasKatsayisi` without a further test.
  if (const QString m = KatsayiYokMesaji(donem, k); !m.isEmpty())
    throw IsHatasi(m, QStringLiteral("Frm_4CTazminatHesaplama:cmdOnay_Click"));
  TazminatSonucu sonuc;
  for (const TazminatKisisi& p : kisiler) {
    if (!p.secili) continue;
    const auto atla = [&](const QString& neden) { sonuc.atlananlar << AtlananKisi{p.perNo, p.adSoyad, neden}; };
    // Dates and education are read again from the database; of the list entry only the tick,
    // number and name are used.
    auto c = donem.BordroDb.query(
        QStringLiteral("SELECT Per_Ise_Ilk_Giris_Tarihi, Per_Emeklilik_Tarihi, Per_OgrenimDurumu, Per_MedeniHal, "
                       "Per_CocukSayisi, Per_TcKimlikNo FROM Personel_Genel WHERE Per_Ay = ? AND Per_Sira_No = ?"),
        {donem.Ay, p.perNo});
    if (!c.next()) {
      atla(QStringLiteral("bu ayın personel kaydı yok"));
      continue;
    }
    const QDate giris = c.value(0).toDate();
    if (!giris.isValid()) {
      atla(QStringLiteral("işe giriş tarihi girilmemiş"));
      continue;
    }
    // Without a valid leaving date, service is counted up to `islemTarihi`.
    const QDate ayrilis = c.value(1).toDate().isValid() ? c.value(1).toDate() : islemTarihi;
    const auto sure = HizmetSuresiHesapla(giris, ayrilis);
    if (!sure) {
      atla(QStringLiteral("işten ayrılış tarihi işe giriş tarihinden önce"));
      continue;
    }
    TazminatSatiri t;
    t.perNo = p.perNo;
    t.adSoyad = p.adSoyad;
    t.ogrenim = MGenel::NullToTrimmedString(c, 2);
    t.medeniHal = MGenel::NullToTrimmedString(c, 3);
    t.cocukSayisi = int(MGenel::NullToCurrency(c, 4).wholePart());
    t.tcKimlikNo = MGenel::NullToTrimmedString(c, 5);
    try {
      t.gosterge = Hesaplama::SozlesmeliGeciciGostergesi(k.rakamlar, t.ogrenim, QString());
    } catch (const IsHatasi& e) {
      // A refusal recognised by RakamReddiMi is passed on and ends the calculation; any other
      // IsHatasi costs only this person.
      if (Hesaplama::RakamReddiMi(e)) throw;
      atla(e.mesaj());
      continue;
    }
    // Kept unrounded for the shares below; only the contract amount shown in the list is rounded
    // here.
    const double aylik = double(t.gosterge) * *k.maasKatsayisi;
    t.sozlesmeTutari = Para::fromDoubleBankers(aylik).roundHalfAwayFromZero(2);
    // Copies the person's common fields and rounds this share and its duty on their own, so the
    // voucher adds up exactly what the rows show. With 10.000,00 a month, 1 year, 9 months and 21
    // days give 10.000,00, 7.500,00 and 583,33.
    const auto bilesen = [&](int yil, int ay, int gun, double tutar) {
      TazminatSatiri b = t;
      b.yil = yil;
      b.ay = ay;
      b.gun = gun;
      b.tahakkuk = Para::fromDoubleBankers(tutar).roundHalfAwayFromZero(2);
      b.damga = BindePay(b.tahakkuk, damgaOrani);
      b.kesinti = b.damga;
      b.net = b.tahakkuk - b.kesinti;
      sonuc.satirlar << b;
    };
    if (sure->yil > 0) bilesen(sure->yil, 0, 0, aylik * sure->yil);
    if (sure->ay > 0) bilesen(0, sure->ay, 0, aylik / 12 * sure->ay);
    if (sure->gun > 0) bilesen(0, 0, sure->gun, aylik / 360 * sure->gun);
  }
  return sonuc;
}

const QStringList& TazminatBasliklari() {
  static const QStringList b{
      QStringLiteral("Personel No"),    QStringLiteral("Personel Adı Soyadı"), QStringLiteral("Öğrenim Durumu"),
      QStringLiteral("Öğrenim Katsayısı"), QStringLiteral("Medeni Durumu"),    QStringLiteral("Çocuk Sayısı"),
      QStringLiteral("Sözleşme Tutarı"), QStringLiteral("Çalıştığı Yıl"),     QStringLiteral("Çalıştığı Ay"),
      QStringLiteral("Çalıştığı Gün"),   QStringLiteral("Tahakkuk Toplamı"),  QStringLiteral("Gelir Vergisi"),
      QStringLiteral("Damga Vergisi"),   QStringLiteral("Kesinti Toplamı"),   QStringLiteral("Net Tutar"),
      QStringLiteral(" ")};
  return b;
}

// The cell order must match TazminatBasliklari; the last column, with a blank header, holds the
// identity number. Data starts at row 1 because row 0 carries the headers, and a zero year, month
// or day is left empty.
void TazminatListesiniDoldur(const QList<TazminatSatiri>& satirlar, Sheet& g) {
  g.setMaxCols(16);
  g.setMaxRows(int(satirlar.size()));
  const QStringList& b = TazminatBasliklari();
  for (int c = 1; c <= 16; ++c) g.setText(0, c, b[c - 1]);
  const auto duz = [](const Para& p) { return p.toRegionalText(2, false); };
  for (int i = 0; i < satirlar.size(); ++i) {
    const TazminatSatiri& t = satirlar[i];
    QString m[16] = {QString::number(t.perNo), t.adSoyad, t.ogrenim, QString::number(t.gosterge), t.medeniHal,
                     QString::number(t.cocukSayisi), duz(t.sozlesmeTutari),
                     t.yil > 0 ? QString::number(t.yil) : QString(), t.ay > 0 ? QString::number(t.ay) : QString(),
                     t.gun > 0 ? QString::number(t.gun) : QString(), duz(t.tahakkuk), duz(t.gelirVergisi),
                     duz(t.damga), duz(t.kesinti), duz(t.net), t.tcKimlikNo};
    g.takeTexts(i + 1, 1, std::span<QString>(m, 16));
  }
}

QString TazminatFisDosyasi(const QString& programYolu) { return QDir(programYolu).filePath(QStringLiteral("TzNkFs.ss3")); }

void TazminatVarsayilanFis(Sheet& f) {
  // Only the shape and headers are wanted from this voucher type; its cell contents are cleared
  // below.
  VarsayilanFis(FisTuru::EgitimOdenegi, f);  // the headers and the shape
  f.setMaxRows(22);
  f.clear(mvx::grid::CellRange::block(1, 1, 22, kFisSutunSayisi));
  // The position in this list is the voucher row, and TazminatFisiDoldur writes its amounts to
  // fixed rows, so the order of both must change together.
  const QStringList adlar{QStringLiteral("Ek Ücret Sigortalı"), QStringLiteral("Damga Vergisi"),
                          QStringLiteral("Gelir Vergisi"), QStringLiteral("Nakit Talepleri ve Tahsisleri Hesabı"),
                          QStringLiteral("Ek Ücret Sigortalı"), QStringLiteral("Gider Yansıtma Hesabı"),
                          QStringLiteral("Gelir Yansıtma Hesabı"), QStringLiteral("Damga Vergisi"),
                          QStringLiteral("Gelir Vergisi")};
  for (int r = 1; r <= adlar.size(); ++r) f.setText(r, fHesapAdi, adlar[r - 1]);
}

// The default is laid down first and stays when the file cannot be loaded. A loaded file
// overwrites cell by cell, its empty cells included, within 22 rows and the voucher's own columns.
void TazminatFisiYukle(const QString& programYolu, Sheet& f) {
  TazminatVarsayilanFis(f);
  Sheet okunan;
  if (mvx::grid::loadGridFile(TazminatFisDosyasi(programYolu), okunan) != mvx::grid::GridFileStatus::Ok) return;
  for (int r = 1; r <= std::min(okunan.maxRows(), 22); ++r)
    for (int c = 1; c <= std::min(okunan.maxCols(), kFisSutunSayisi); ++c) f.setText(r, c, okunan.text(r, c));
}

void TazminatFisiDoldur(Sheet& f, const QList<TazminatSatiri>& satirlar) {
  f.ensureMinRows(22);
  // Only the debit and credit columns are cleared, so account names and other texts loaded or
  // typed earlier remain.
  f.clear(mvx::grid::CellRange::block(1, fBorc, 22, fAlacak));
  Para G, T, S;
  for (const TazminatSatiri& t : satirlar) {
    G += t.tahakkuk;
    T += t.gelirVergisi;
    S += t.damga;
  }
  // K is the total deducted and N what is paid out, which makes the sides meet: with G 1.000,00, S
  // 7,59 and T 0, both the debit and the credit column add up to 2.007,59.
  const Para K = S + T, N = G - (T + S);
  const auto yaz = [&](int r, int c, const Para& p) { f.setText(r, c, p.toRegionalText(2, false)); };
  yaz(1, fBorc, G);
  yaz(2, fAlacak, S);
  yaz(3, fAlacak, T);
  yaz(4, fAlacak, N);
  yaz(5, fBorc, G);
  yaz(6, fAlacak, G);
  yaz(7, fBorc, K);
  yaz(8, fAlacak, S);
  yaz(9, fAlacak, T);
  f.setText(22, fHesapAdi, QStringLiteral("Toplam"));
  Para borc, alacak;
  // Stops at row 21 so that the total row is not added to itself; the sums are read back from the
  // cell texts.
  for (int r = 1; r <= 21; ++r) {
    borc += MGenel::NullToCurrency(f.text(r, fBorc));
    alacak += MGenel::NullToCurrency(f.text(r, fAlacak));
  }
  yaz(22, fBorc, borc);
  yaz(22, fAlacak, alacak);
}

}  // namespace Odeme
