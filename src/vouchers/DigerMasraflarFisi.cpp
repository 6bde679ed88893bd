/*
 * Keeps, calculates and hands over for printing the voucher for other expenses. Its values live in
 * one text file per institution, one value per line, known only by position. Hesapla works the
 * amounts out from two invoices and OdenekModu takes them from an allowance; both end in
 * ToplamlariHesapla, which balances the lines and returns the totals that Belgesi needs. Amounts
 * are written to the file but not loaded back into a voucher, so they have to be calculated again
 * after Text_Oku.
 */
#include "vouchers/DigerMasraflarFisi.h"

#include <QDir>
#include <QStringList>

#include "common/Hata.h"
#include "common/KurumDosyalari.h"
#include "common/Okuyucular.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"
#include "vouchers/NakitFisiDosyalari.h"

namespace DigerMasraflar {

QString DosyaAdi(int kurumNo) { return KurumDosyalari::Ad(KurumDosyalari::kDigerMasraflar, kurumNo); }

// Gives a path whether or not the file exists, as saving needs one for a new file too; DosyaVar
// answers the question of existence.
QString DosyaYolu(const QString& programYolu, int kurumNo) {
  return mvx::io::resolveNoCase(programYolu, DosyaAdi(kurumNo));
}

bool DosyaVar(const QString& programYolu, int kurumNo) {
  return mvx::io::findNoCase(programYolu, DosyaAdi(kurumNo)).has_value();
}

namespace {

// A zero amount is written as an empty line, which KayitliButceGideri reads as zero again.
QString tutarMetni(const Para& p) { return p.isZero() ? QString() : p.toRegionalText(2, false); }
QString isaret(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// The kept values in file order, with the names of their fields.
QList<NakitFisi::DosyaDegeri> kayitlar(const Fis& f) {
  // The position in this list is the only key in the file. A value added, removed or moved here
  // needs the same change in the indexes of Text_Oku and in hucreKaydi, and files already saved
  // would be read shifted.
  QList<NakitFisi::DosyaDegeri> k{{QStringLiteral("Alacaklının adı"), f.alacakliAdi},
                                  {QStringLiteral("Vergi numarası"), f.vergiNo},
                                  {QStringLiteral("Vergi dairesi"), f.vergiDairesi},
                                  {QStringLiteral("Düzenleme nedeni (1. satır)"), f.neden1},
                                  {QStringLiteral("Düzenleme nedeni (2. satır)"), f.neden2}};
  for (size_t i = 0; i < f.ekler.size(); ++i) k.append({QStringLiteral("%1. ek").arg(i + 1), f.ekler[i]});
  k.append({{QStringLiteral("Damga vergisi oranı"), f.damgaOrani},
            {QStringLiteral("Gelir vergisi oranı"), f.gelirOrani},
            {QStringLiteral("KDV oranı"), f.kdvOrani},
            {QStringLiteral("Banka adı"), f.bankaAdi},
            {QStringLiteral("Hesap numarası"), f.hesapNo},
            {QStringLiteral("Banka şube / saymanlık numarası"), f.subeSaymanlikNo}});
  // These six flags are records 17 to 22, and Text_Oku reads them in just this order.
  for (const bool b : {f.butceGideri, f.kurumsalKodTam, f.sayistayVizesi, f.yansitma, f.tahakkukToplami, f.noktaVuruslu})
    k.append({QStringLiteral("Parametreler"), isaret(b)});
  for (int r = 1; r <= kSatirSayisi; ++r) {
    const FisSatiri& s = f.satir(r);
    for (int c = 1; c <= kSutunSayisi; ++c)
      k.append({QStringLiteral("Fişin %1. satırının %2. sütunu").arg(r).arg(c),
                c == kBorcSutunu ? tutarMetni(s.borc) : c == kAlacakSutunu ? tutarMetni(s.alacak) : s[c]});
  }
  // Trimmed here so that the check in Text_Kayit sees the same text that is written.
  for (NakitFisi::DosyaDegeri& d : k) d.deger = d.deger.trimmed();
  return k;
}

bool isaretOku(const QString& v) { return MGenel::NullToBoolean(v.trimmed()); }

}  // namespace

// Checks the values before the writer is set up. A failed save is raised as IsHatasi, so the
// caller cannot take it for a success.
void Text_Kayit(const QString& programYolu, int kurumNo, const Fis& fis) {
  const QString yol = DosyaYolu(programYolu, kurumNo);
  const QList<NakitFisi::DosyaDegeri> k = kayitlar(fis);
  NakitFisi::DegerleriDenetle(yol, k, QStringLiteral("frmDigerMasraflarNakitFisi:Text_Kayit"));
  mvx::io::LineFileWriter dosya(yol, mvx::io::TextEncoding::Utf8);
  // Only the value is written; its name stays out of the file and goes with it to the check alone.
  for (const NakitFisi::DosyaDegeri& d : k) dosya.write({d.deger});
  if (!dosya.save()) throw IsHatasi(dosya.errorString(), QStringLiteral("frmDigerMasraflarNakitFisi:Text_Kayit"));
}

namespace {

// The file's records; std::nullopt without a file.
std::optional<QStringList> kayitlariOku(const QString& programYolu, int kurumNo) {
  const std::optional<QString> yol = mvx::io::findNoCase(programYolu, DosyaAdi(kurumNo));
  if (!yol) return std::nullopt;
  // A file that yields no records counts as an empty one and is thus kept apart from a missing
  // file, which gives std::nullopt.
  return NakitFisi::SiraliDosyaOku(*yol).value_or(QStringList());
}

// Record index (0-based) of a cell of the line grid.
int hucreKaydi(int satir, int sutun) { return 23 + (satir - 1) * kSutunSayisi + (sutun - 1); }

}  // namespace

std::optional<Para> KayitliButceGideri(const QString& programYolu, int kurumNo) {
  const std::optional<QStringList> k = kayitlariOku(programYolu, kurumNo);
  if (!k) return std::nullopt;
  Para t;
  for (int r = 1; r <= 5; ++r) {
    const int i = hucreKaydi(r, kBorcSutunu);
    if (i < k->size()) t += Para::fromRegionalText(k->at(i).trimmed()).value_or(Para());
  }
  return t;
}

// Fills f from the file and returns false, with f untouched, when there is none.
bool Text_Oku(const QString& programYolu, int kurumNo, Fis& f) {
  const std::optional<QStringList> kayitlar = kayitlariOku(programYolu, kurumNo);
  if (!kayitlar) return false;
  const QStringList& k = *kayitlar;
  // A record beyond the end of a short file leaves its target as it was, so values the caller set
  // beforehand survive.
  auto al = [&](int i, QString& hedef) {
    if (i < k.size()) hedef = k.at(i);
  };
  auto alIsaret = [&](int i, bool& hedef) {
    if (i < k.size()) hedef = isaretOku(k.at(i));
  };
  al(0, f.alacakliAdi);
  al(1, f.vergiNo);
  al(2, f.vergiDairesi);
  al(3, f.neden1);
  al(4, f.neden2);
  for (int i = 0; i < 6; ++i) al(5 + i, f.ekler[size_t(i)]);
  al(11, f.damgaOrani);
  al(12, f.gelirOrani);
  al(13, f.kdvOrani);
  al(14, f.bankaAdi);
  al(15, f.hesapNo);
  al(16, f.subeSaymanlikNo);
  alIsaret(17, f.butceGideri);
  alIsaret(18, f.kurumsalKodTam);
  alIsaret(19, f.sayistayVizesi);
  alIsaret(20, f.yansitma);
  alIsaret(21, f.tahakkukToplami);
  alIsaret(22, f.noktaVuruslu);
  for (int r = 0; r < kSatirSayisi; ++r)
    for (int c = 1; c <= kSutunSayisi; ++c) {
      // r counts from 0 for the array, while hucreKaydi expects lines from 1.
      const int i = hucreKaydi(r + 1, c);
      if (c != kBorcSutunu && c != kAlacakSutunu && i < k.size()) f.satirlar[size_t(r)][c] = k.at(i).trimmed();
    }
  // No amount survives a reload.
  for (FisSatiri& s : f.satirlar) s.borc = s.alacak = Para();
  return true;
}

namespace {

// Writes the codes and the text of one line. Without a corporate or functional code (nullptr) the
// columns 2 to 5 or 7 to 10 are blanked, so nothing from an earlier use of the line remains.
// Columns outside 1 to 15 and 18 are left alone.
void kodlar(FisSatiri& s, const QString& hesap, const std::array<QString, 4>* kurumsal,
            const std::array<QString, 4>* fonksiyonel, const QString& finans, const std::array<QString, 4>& ekonomik,
            const QString& metin) {
  s[1] = hesap;
  for (int i = 0; i < 4; ++i) {
    s[2 + i] = kurumsal ? (*kurumsal)[size_t(i)] : QString();
    s[7 + i] = fonksiyonel ? (*fonksiyonel)[size_t(i)] : QString();
    s[12 + i] = ekonomik[size_t(i)];
  }
  s[6] = QString();
  s[11] = finans;
  s[18] = metin;
}

}  // namespace

// Overwrites the flags, the stamp tax rate and the codes of all lines with the standard voucher.
// To keep what the user has entered, use EksikVarsayilanlar.
void Varsayilanlar(Fis& f, const QString& kurumsalKod) {
  f.damgaOrani = QStringLiteral("6");
  f.butceGideri = true;
  f.yansitma = true;
  f.kurumsalKodTam = f.sayistayVizesi = f.tahakkukToplami = f.noktaVuruslu = false;

  QString k = kurumsalKod.trimmed().left(8);
  if (k.trimmed().isEmpty()) k = QStringLiteral("13013162");
  // Padding to eight characters gives four parts of two in every case: 12345678 becomes 12, 34,
  // 56, 78, and a short 1234 becomes 12, 34 and two parts of blanks.
  k = k.leftJustified(8, u' ');
  const std::array<QString, 4> K{k.mid(0, 2), k.mid(2, 2), k.mid(4, 2), k.mid(6, 2)};
  const std::array<QString, 4> F{QStringLiteral("09"), QStringLiteral("02"), QStringLiteral("01"), QStringLiteral("00")};
  auto e = [](const char* a, const char* b, const char* c, const char* d) {
    return std::array<QString, 4>{QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c),
                                  QString::fromLatin1(d)};
  };
  const QString bir = QStringLiteral("1");
  kodlar(f.satir(1), QStringLiteral("702"), &K, &F, bir, e("03", "09", "02", "01"), QStringLiteral("Personel İlaç Gideri"));
  kodlar(f.satir(2), QStringLiteral("702"), &K, &F, bir, e("03", "03", "01", "02"), QStringLiteral("Yurtiçi Tedavi Yolluğu"));
  kodlar(f.satir(3), QStringLiteral("602"), nullptr, nullptr, {}, e("01", "01", "01", "03"), QStringLiteral("Gelir Vergisi"));
  kodlar(f.satir(4), QStringLiteral("602"), nullptr, nullptr, {}, e("01", "06", "02", "01"), QStringLiteral("Damga Vergisi"));
  kodlar(f.satir(5), QStringLiteral("103"), nullptr, nullptr, {}, e("02", "00", "00", "00"),
         QStringLiteral("Verile Gönderme Emri Hesabı"));
  f.satir(6)[18] = QStringLiteral("TAHAKKUK TOPLAMLARI");
  kodlar(f.satir(7), QStringLiteral("700"), &K, &F, bir, e("03", "09", "02", "01"), QStringLiteral("Personel İlaç Gideri"));
  kodlar(f.satir(8), QStringLiteral("700"), &K, &F, bir, e("03", "03", "01", "02"), QStringLiteral("Yurtiçi Tedavi Yolluğu"));
  kodlar(f.satir(9), QStringLiteral("605"), nullptr, nullptr, {}, e("00", "00", "00", "00"), QStringLiteral("Gider Yansıtma Hesabı"));
  kodlar(f.satir(10), QStringLiteral("705"), nullptr, nullptr, {}, e("00", "00", "00", "00"),
         QStringLiteral("Gelir Yansıtma Hesabı"));
  kodlar(f.satir(11), QStringLiteral("600"), nullptr, nullptr, {}, e("01", "01", "01", "03"), QStringLiteral("Gelir Vergisi"));
  kodlar(f.satir(12), QStringLiteral("600"), nullptr, nullptr, {}, e("01", "06", "02", "01"), QStringLiteral("Damga Vergisi"));
}

// Builds the standard voucher on a copy and takes from it only what is blank in f. As the copy
// starts from f, cells that Varsayilanlar does not set compare with themselves and stay unchanged.
void EksikVarsayilanlar(Fis& f, const QString& kurumsalKod) {
  Fis v = f;
  Varsayilanlar(v, kurumsalKod);
  const auto bossa = [](QString& hedef, const QString& deger) {
    if (hedef.trimmed().isEmpty()) hedef = deger;
  };
  bossa(f.damgaOrani, v.damgaOrani);
  f.butceGideri = f.butceGideri || v.butceGideri;
  f.yansitma = f.yansitma || v.yansitma;
  for (int r = 1; r <= kSatirSayisi; ++r)
    for (int c = 1; c <= kSutunSayisi; ++c) bossa(f.satir(r)[c], v.satir(r)[c]);
}

// A blank or unreadable rate counts as 0, and so the tax based on it is 0 as well.
Para Oran(const QString& metin) { return Para::fromRegionalText(metin.trimmed()).value_or(Para()); }

namespace {

// Two decimals, a half cent going up (the program-wide rounding coefficient is 1 here).
Para yuvarla(const Para& p) { return genelmodule::RoundByCoefficient(p, 1); }

}  // namespace

Toplamlar Hesapla(Fis& f) {
  for (FisSatiri& s : f.satirlar) s.borc = s.alacak = Para();
  f.satir(1).borc = yuvarla(f.fatura1);
  f.satir(2).borc = yuvarla(f.fatura2);
  const Para T = f.satir(1).borc + f.satir(2).borc;
  const Para kdv = Oran(f.kdvOrani);
  // Without a VAT rate the total itself is the base.
  const Para N = kdv > Para() ? T.divRate((Para(100) + kdv).toDouble() / 100.0) : T;
  // The stamp tax rate is per thousand, whereas the income tax rate below is per cent.
  f.satir(4).alacak = yuvarla((N * Oran(f.damgaOrani)).divRate(1000));
  // The income tax is taken on the invoice total as entered, VAT included.
  f.satir(3).alacak = yuvarla((T * Oran(f.gelirOrani)).divRate(100));
  f.satir(5).alacak = T - f.satir(4).alacak - f.satir(3).alacak;
  return ToplamlariHesapla(f);
}

Toplamlar ToplamlariHesapla(Fis& f) {
  Toplamlar t;
  for (int r = 1; r <= 5; ++r) {
    FisSatiri& s = f.satir(r);
    if (r >= 3) s.borc = Para();
    if (r <= 2) s.alacak = Para();
    t.borc += s.borc;
    t.borcButce += s.borc;
    if (r == 5) {
      s.alacak = f.satir(1).borc + f.satir(2).borc - f.satir(4).alacak - f.satir(3).alacak;
      t.kesinti = t.alacak;
    }
    t.alacak += s.alacak;
    t.alacakButce += s.alacak;
  }
  // The mirrored part adds the same sum to both sides: the expenses again plus the deductions.
  // With 118.00 and deductions of 24.20, each side grows from 118.00 to 260.20.
  if (f.yansitma) {
    FisSatiri& s6 = f.satir(6);
    s6.borc = f.tahakkukToplami ? t.borcButce : Para();
    s6.alacak = f.tahakkukToplami ? t.alacakButce : Para();
    for (int r : {7, 8}) {
      f.satir(r).borc = f.satir(r - 6).borc;
      f.satir(r).alacak = Para();
      t.borc += f.satir(r).borc;
    }
    f.satir(9).borc = Para();
    f.satir(9).alacak = t.borcButce;
    t.alacak += f.satir(9).alacak;
    f.satir(10).borc = t.kesinti;
    f.satir(10).alacak = Para();
    t.borc += f.satir(10).borc;
    for (int r : {11, 12}) {
      f.satir(r).alacak = f.satir(r - 8).alacak;
      f.satir(r).borc = Para();
      t.alacak += f.satir(r).alacak;
    }
  } else {
    // Without the mirrored part these lines are cleared, or amounts from an earlier calculation
    // would still be printed.
    for (int r = 6; r <= kSatirSayisi; ++r) f.satir(r).borc = f.satir(r).alacak = Para();
  }
  return t;
}

// Fills the voucher from an allowance already calculated, in place of invoices.
Toplamlar OdenekModu(Fis& f, const Para& brut, const Para& damga, const Para& net) {
  for (FisSatiri& s : f.satirlar) s.borc = s.alacak = Para();
  for (int r : {1, 7}) {
    FisSatiri& s = f.satir(r);
    s[12] = QStringLiteral("01");
    s[13] = QStringLiteral("01");
    s[14] = QStringLiteral("03");
    s[15] = QStringLiteral("01");
    s[18] = QStringLiteral("Personel Ödeneği");
  }
  f.satir(1).borc = brut.roundHalfAwayFromZero(2);
  f.satir(4).alacak = damga.roundHalfAwayFromZero(2);
  f.satir(5).alacak = net.roundHalfAwayFromZero(2);
  return ToplamlariHesapla(f);
}

// Reads just the heading values of the saved voucher. Without a file they keep the defaults of a
// new Fis, and the date is the one passed in.
Baslik BaslikOku(const QString& programYolu, int kurumNo, const QDate& bugun) {
  Fis f;
  Text_Oku(programYolu, kurumNo, f);
  Baslik b;
  b.tarih = bugun;
  b.neden1 = f.neden1;
  b.neden2 = f.neden2;
  b.alacakliAdi = f.alacakliAdi;
  b.vergiNo = f.vergiNo;
  b.vergiDairesi = f.vergiDairesi;
  b.bankaAdi = f.bankaAdi;
  b.hesapNo = f.hesapNo;
  b.subeSaymanlikNo = f.subeSaymanlikNo;
  b.ekler = f.ekler;
  b.noktaVuruslu = f.noktaVuruslu;
  return b;
}

// Builds the printable order from the voucher and the totals t, which must come from a calculation
// of this same f, since they are not checked against the lines.
OdemeEmri::Belge Belgesi(const Donem& donem, const Fis& f, const Toplamlar& t, const QString& paraBirimi,
                         const QString& kurusBirimi) {
  OdemeEmri::Belge b;
  b.kurum = OdemeEmri::KurumBasligiOku(donem);
  b.kurumsalKodTam = f.kurumsalKodTam;
  b.tarih = f.tarih.isValid() ? f.tarih.toString(QStringLiteral("dd.MM.yyyy")) : QString();
  b.neden1 = f.neden1;
  b.neden2 = f.neden2;
  b.alacakliAdi = f.alacakliAdi;
  b.vergiNo = f.vergiNo;
  b.vergiDairesi = f.vergiDairesi;
  b.bankaAdi = f.bankaAdi;
  b.hesapNo = f.hesapNo;
  b.subeSaymanlikNo = f.subeSaymanlikNo;
  b.ekler = f.ekler;
  b.onaylar = NakitFisi::OnayDosyasiOku(donem.ProgramYolu, donem.KurumNo);
  for (const FisSatiri& s : f.satirlar) {
    // Only lines with a positive debit or credit are printed; lines that hold nothing but codes
    // are left out.
    if (!(s.borc > Para()) && !(s.alacak > Para())) continue;
    OdemeEmri::Satir satir;
    for (int c = 1; c <= kSutunSayisi; ++c)
      satir[size_t(c - 1)] = c == kBorcSutunu     ? MGenel::FormatAmount(QVariant::fromValue(s.borc))
                             : c == kAlacakSutunu ? MGenel::FormatAmount(QVariant::fromValue(s.alacak))
                                                  : s[c];
    // The form has a fixed number of lines, and none is added beyond it.
    if (b.satirlar.size() < OdemeEmri::kSatirSayisi) b.satirlar << satir;
  }
  b.toplamBorc = t.borc;
  b.toplamAlacak = t.alacak;
  b.butceGideri = f.butceGideri;
  b.butceBorc = t.borcButce;
  b.butceAlacak = t.alacakButce;
  b.tahakkuk = t.borcButce;
  b.kesinti = t.kesinti;
  b.odenecek = t.borcButce - t.kesinti;
  b.paraBirimi = paraBirimi;
  b.kurusBirimi = kurusBirimi;
  b.kagit = f.noktaVuruslu ? rpt::Letter : rpt::A4;
  return b;
}

}  // namespace DigerMasraflar
