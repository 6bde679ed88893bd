/*
 * Builds the voucher grid of a side payment and fills its debit and credit columns from sums the
 * caller has already made. VarsayilanFis lays down the built-in lines, FisiYukle puts a saved grid
 * over them, and NakitFisiDoldur then writes the amounts by fixed row number, so all parts depend
 * on the same order of lines. The grid's text is also the working state: totals and derived lines
 * are read back from cells written earlier, which makes the order of the writes matter.
 * MatrahOranlariniOku supplies the optional rates with which NakitFisiDoldur replaces the SGK
 * lines of an overtime voucher.
 */
#include "payments/NakitFisiSatirlari.h"

#include <QDir>
#include <QStringList>

#include "common/OdenenOranlar.h"
#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"
#include "payments/OdemeOrtak.h"
#include "platform/grid/GridFile.h"

namespace Odeme {

namespace {

using mvx::grid::Sheet;

// The default lines, one a line: account | institutional | functional | financing | economic |
// side (B debit, A credit) | name. Code parts are separated by blanks.
const char* const kEgitimSatirlari = R"(630|13 1 0 62|1 3 9 0|1|1 3 4 2|B|Eğitime Hazırlık Ödeneği
630|13 1 0 62|1 3 9 0|1|2 4 6 1|B|Yaşlılık Malüllük Emeklilik
630|||||B|Sağlık Sigorta Primi
630|||||B|Kısa Vadeli Sigorta Kolları
600||||1 5 1 1|A|Damga Vergisi
333||||6 0 0 0|A|BES Kesintisi
361||||2 1 2 0|A|Yaşlılık Malüllük Emeklilik İşveren
361||||2 1 1 0|A|Yaşlılık Malüllük Emeklilik İşçi
361|||||A|Sağlık Sigorta Primi İşveren
361|||||A|Sağlık Sigorta Primi İşçi
361|||||A|Kısa Vadeli Sigorta Kolları İşveren
325||||1 12 2 0|A|Verilen Gönderme Emirleri Hesabı
800|13 1 0 62|1 3 9 0|1|1 3 4 2|B|Eğitime Hazırlık Ödeneği
805|13 1 0 62|1 3 9 0|1|2 4 6 1|B|Yaşlılık Malüllük Emeklilik
805|||||B|Sağlık Sigorta Primi
805|||||B|Kısa Vadeli Sigorta Kolları
830|||||A|Gider Yansıtma Hesabı
830|||||B|Gelir Yansıtma Hesabı
800||||1 5 1 1|A|Damga Vergisi)";

const char* const kFazlaMesaiSatirlari = R"(630|13 1 0 62|1 3 9 0|1|1 3 4 2|B|Geçici İşçilerin Fazla Mesaileri
630|13 1 0 62|1 3 9 0|1|2 4 6 1|B|Yaşlılık Malüllük Emeklilik
630|||||B|Sağlık Sigorta Primi
630|||||B|Kısa Vadeli Sigorta Kolları
600||||1 1 1 3|A|Gelir Vergisi
600||||1 5 1 1|A|Damga Vergisi
361||||2 1 2 0|A|Yaşlılık Malüllük Emeklilik İşveren
361||||2 1 1 0|A|Yaşlılık Malüllük Emeklilik İşçi
361|||||A|Sağlık Sigorta Primi İşveren
361|||||A|Sağlık Sigorta Primi İşçi
361|||||A|Kısa Vadeli Sigorta Kolları İşveren
325||||1 12 2 0|A|Verilen Gönderme Emirleri Hesabı
800|13 1 0 62|1 3 9 0|1|1 3 4 2|B|Geçici İşçilerin Fazla Mesaileri
805|13 1 0 62|1 3 9 0|1|2 4 6 1|B|Yaşlılık Malüllük Emeklilik
805|||||B|Sağlık Sigorta Primi
805|||||B|Kısa Vadeli Sigorta Kolları
830|||||A|Gider Yansıtma Hesabı
830|||||B|Gelir Yansıtma Hesabı
835||||1 1 1 3|A|Gelir Vergisi
800||||1 5 1 1|A|Damga Vergisi)";

Para tutar(const Sheet& f, int r, int c) { return MGenel::NullToCurrency(f.text(r, c)); }
void yaz(Sheet& f, int r, int c, const Para& p) { f.setText(r, c, TutarMetni(p)); }
void borc(Sheet& f, int r, const Para& p) { yaz(f, r, fBorc, p); }
void alacak(Sheet& f, int r, const Para& p) { yaz(f, r, fAlacak, p); }

// Adds the cells of one column from row ilk to row son, both included. It reads the text back, so
// it sees only what was written before the call.
Para topla(const Sheet& f, int c, int ilk, int son) {
  Para t;
  for (int r = ilk; r <= son; ++r) t += tutar(f, r, c);
  return t;
}

void toplamSatiri(Sheet& f) {
  // Rows 1 to 21 include lines without a built-in default, so an amount the user's own line holds
  // would count too. Rows 23 to 25 stay out, since they repeat amounts already in the lines.
  f.setText(fToplam, fHesapAdi, QStringLiteral("Toplam"));
  borc(f, fToplam, topla(f, fBorc, 1, 21));
  alacak(f, fToplam, topla(f, fAlacak, 1, 21));
}

// Rows 13 to 17 and 23 to 25 made again from the written lines 1 to 12.
void yenidenTuret(Sheet& f) {
  for (int r = 13; r <= 16; ++r) f.setText(r, fBorc, f.text(r - 12, fBorc));
  alacak(f, 17, topla(f, fBorc, 14, 16) + tutar(f, 13, fBorc));
  borc(f, fTahakkuk, tutar(f, 17, fAlacak));
  alacak(f, fTahakkuk, topla(f, fAlacak, 5, 12));
  alacak(f, fKesinti, topla(f, fAlacak, 5, 11));
  f.setText(fNet, fAlacak, f.text(12, fAlacak));
}

}  // namespace

QString FisDosyasi(const QString& programYolu, FisTuru tur) {
  return QDir(programYolu).filePath(tur == FisTuru::EgitimOdenegi ? QStringLiteral("EO_ODEME_EMRI.ss3")
                                                                  : QStringLiteral("FzMsNkFs.ss3"));
}

void VarsayilanFis(FisTuru tur, Sheet& f) {
  f.setMaxCols(kFisSutunSayisi);
  f.setMaxRows(kFisSatirSayisi);
  f.clear(mvx::grid::CellRange::block(1, 1, kFisSatirSayisi, kFisSutunSayisi));
  const QStringList basliklar{QStringLiteral("No"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"),  QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"),  QStringLiteral("F"), QStringLiteral("1"), QStringLiteral("2"),
                              QStringLiteral("3"),  QStringLiteral("4"), QStringLiteral("Borç"),
                              QStringLiteral("Alacak"), QStringLiteral("Hesap Adı")};
  for (int c = 1; c <= kFisSutunSayisi; ++c) f.setText(0, c, basliklar[c - 1]);
  const QStringList satirlar =
      QString::fromUtf8(tur == FisTuru::EgitimOdenegi ? kEgitimSatirlari : kFazlaMesaiSatirlari).split(u'\n');
  for (int i = 0; i < satirlar.size(); ++i) {
    const int r = i + 1;
    const QStringList a = satirlar[i].split(u'|');
    f.setText(r, fNo, a[0]);
    // Spreads one code over neighbouring columns: "13 1 0 62" from column 2 fills columns 2 to 5.
    // An empty code gives no parts and leaves its cells empty. The side letter in a[5] is not
    // written to the grid.
    const auto parcalar = [&](const QString& metin, int ilk) {
      const QStringList p = metin.split(u' ', Qt::SkipEmptyParts);
      for (int k = 0; k < p.size(); ++k) f.setText(r, ilk + k, p[k]);
    };
    parcalar(a[1], 2);
    parcalar(a[2], 6);
    f.setText(r, 10, a[3]);
    parcalar(a[4], 11);
    f.setText(r, fHesapAdi, a[6]);
  }
}

void FisiYukle(const QString& programYolu, FisTuru tur, Sheet& f) {
  // The defaults go in first, so a file that cannot be loaded still leaves a usable voucher. Cells
  // the file covers are then overwritten even where its text is empty, so a code the user removed
  // stays removed; the headers in row 0 are kept.
  VarsayilanFis(tur, f);
  Sheet okunan;
  if (mvx::grid::loadGridFile(FisDosyasi(programYolu, tur), okunan) != mvx::grid::GridFileStatus::Ok) return;
  for (int r = 1; r <= std::min(okunan.maxRows(), kFisSatirSayisi); ++r)
    for (int c = 1; c <= std::min(okunan.maxCols(), kFisSutunSayisi); ++c) f.setText(r, c, okunan.text(r, c));
}

bool FisiKaydet(const QString& programYolu, FisTuru tur, const Sheet& f) {
  return mvx::grid::saveGridFile(f, FisDosyasi(programYolu, tur));
}

std::optional<MatrahOranlari> MatrahOranlariniOku(const Donem& donem, const QList<int>& kisiler, QString* aciklama) {
  // Clearing first lets the caller tell the two absent results apart: a month that does not ask
  // for the calculation leaves the text empty, while rows without one common set of rates fill it.
  if (aciklama) aciklama->clear();
  auto c = donem.BordroDb.query(QStringLiteral("SELECT Sb_SGKMatrahtanHesapla FROM Sabit_Bilgiler WHERE Sb_Ay = ?"),
                                {donem.Ay});
  if (!c.next() || !MGenel::NullToBoolean(c.value(0))) return std::nullopt;
  const Odenen::OdenenOranlar odenen = Odenen::OdenenOranlariOku(
      donem.BordroDb,
      {QStringLiteral("Personel_FazlaMesai"), QStringLiteral("Per_No"), QStringLiteral("toplamUcret"), {donem.Ay}, kisiler});
  const std::optional<Odenen::PrimOranlari> r = odenen.oranlar();
  if (!r) {
    if (aciklama) *aciklama = odenen.aciklama();
    return std::nullopt;
  }
  MatrahOranlari m;
  // The year picks the branch in NakitFisiDoldur: below 2015 it uses the two normalSsk rates, from
  // 2015 on the other five.
  m.yil = donem.yil();
  m.normalSskDevlet = r->sskDevlet;
  m.normalSskKisi = r->sskKisi;
  m.yaslilikDevlet = r->yaslilikDevlet;
  m.saglikDevlet = r->saglikDevlet;
  m.kisaVadeliDevlet = r->kisaVadeliDevlet;
  m.yaslilikKisi = r->yaslilikKisi;
  m.saglikKisi = r->saglikKisi;
  return m;
}

void NakitFisiDoldur(FisTuru tur, Sheet& f, FisToplamlari t, bool birlestir, const std::optional<MatrahOranlari>& matrah) {
  f.setMaxCols(std::max(f.maxCols(), kFisSutunSayisi));
  f.ensureMinRows(kFisSatirSayisi);
  // Old amounts must go first, since not every row is written below (row 20 stays untouched for
  // education) and toplamSatiri would add leftovers.
  f.clear(mvx::grid::CellRange::block(1, fBorc, kFisSatirSayisi, fAlacak));
  if (birlestir) {
    t.EP += t.ES;
    t.ES = Para();
  }
  const bool fm = tur == FisTuru::FazlaMesai;
  borc(f, 1, t.G);
  borc(f, 2, t.EP);
  borc(f, 3, t.EH);
  borc(f, 4, t.ES);
  if (fm) {
    alacak(f, 5, t.B);
    alacak(f, 6, t.S);
  } else {
    alacak(f, 5, t.S);
    alacak(f, 6, t.B);
  }
  alacak(f, 7, t.EP);
  alacak(f, 8, t.WP);
  alacak(f, 9, t.EH);
  alacak(f, 10, t.WH);
  alacak(f, 11, t.ES);
  alacak(f, 12, t.N);
  borc(f, 13, t.G);
  borc(f, 14, t.EP);
  borc(f, 15, t.EH);
  borc(f, 16, t.ES);
  alacak(f, 17, t.G + t.EP + t.EH + t.ES);
  if (fm) {
    borc(f, 18, t.B + t.S);
    alacak(f, 19, t.B);
    alacak(f, 20, t.S);
  } else {
    borc(f, 18, t.S);
    alacak(f, 19, t.S);
  }
  f.setText(fTahakkuk, fHesapAdi, QStringLiteral("Bütçe Gideri Tahakkuk Toplamı"));
  borc(f, fTahakkuk, t.G + t.EP + t.EH + t.ES);
  alacak(f, fTahakkuk, t.S + t.EP + t.WP + t.EH + t.WH + t.ES + t.N + t.B);
  f.setText(fKesinti, fHesapAdi, QStringLiteral("Kesinti Toplamı"));
  alacak(f, fKesinti, t.K);
  f.setText(fNet, fHesapAdi, QStringLiteral("Net Tutar"));
  alacak(f, fNet, t.N);
  // Runs after the plain fill because it replaces only SGK lines; gross, taxes and net keep the
  // summed amounts.
  if (fm && matrah) {
    const MatrahOranlari& m = *matrah;
    const Para& G = t.G;
    const auto Pay = [](const Para& tutar, double oran) { return Odenen::MatrahtanPrim(tutar, oran); };
    if (m.yil < 2015) {
      borc(f, 2, Pay(G, m.normalSskDevlet));
      alacak(f, 7, Pay(G, m.normalSskDevlet));
      alacak(f, 8, Pay(G, m.normalSskKisi));
    } else {
      const Para kisa = Pay(G, m.kisaVadeliDevlet);
      borc(f, 4, birlestir ? Para() : kisa);
      borc(f, 2, Pay(G, m.yaslilikDevlet) + (birlestir ? kisa : Para()));
      borc(f, 3, Pay(G, m.saglikDevlet));
      alacak(f, 7, Pay(G, m.yaslilikDevlet));
      alacak(f, 8, Pay(G, m.yaslilikKisi));
      alacak(f, 9, Pay(G, m.saglikDevlet));
      alacak(f, 10, Pay(G, m.saglikKisi));
      alacak(f, 11, kisa);
    }
    // Must follow the SGK lines and precede toplamSatiri, which adds up the rows made again here.
    yenidenTuret(f);
  }
  toplamSatiri(f);
}

// Compares row 22 as last written, so a line changed afterwards does not count until the voucher
// is filled again. Filled from plain sums, the sides agree when G = S + B + WP + WH + N, for
// example 1000 = 8 + 120 + 90 + 50 + 732.
bool FisDengeli(const Sheet& f) { return tutar(f, fToplam, fBorc) == tutar(f, fToplam, fAlacak); }

}  // namespace Odeme
