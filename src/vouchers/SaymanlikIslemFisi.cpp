#include "vouchers/SaymanlikIslemFisi.h"

#include <QDir>

#include "bank/BankaTanimlari.h"
#include "common/Hata.h"
#include "common/KurumDosyalari.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "platform/grid/Sheet.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"
#include "vouchers/FisDuzeni.h"
#include "vouchers/NakitFisiDosyalari.h"

namespace SaymanlikFisi {

using DigerMasraflar::FisSatiri;

// The position of an entry is the `tur` that TurKosulu takes, so entries here and cases there have
// to change together.
const QStringList& PersonelTurleri() {
  static const QStringList t{QStringLiteral("Normal Personeller"), QStringLiteral("SSKlı Personeller"),
                             QStringLiteral("Sözleşmeli Memur(Sağlık Bakanlığı)"),
                             QStringLiteral("657-4/B Sözleşmeli Personeller")};
  return t;
}

// The groups overlap: kind 10 meets both `>= 9` of group 1 and `= 10` of group 3, while 4 and 8
// belong to group 2 alone. The parentheses of group 1 are needed because the caller puts the
// condition after an AND; without them the OR would let in rows of other months. The column name
// goes into the SQL as text, so it must be a name fixed in the code. An index outside 0 to 2 gives
// group 3.
QString TurKosulu(int tur, const QString& sutun) {
  switch (tur) {
    case 0: return QStringLiteral("%1 IN (0, 1)").arg(sutun);
    case 1: return QStringLiteral("(%1 IN (2, 3, 5, 6, 7) OR %1 >= 9)").arg(sutun);
    case 2: return QStringLiteral("%1 IN (4, 8)").arg(sutun);
    default: return QStringLiteral("%1 = 10").arg(sutun);
  }
}

void PersonelleriListele(const Donem& donem, int tur, mvx::grid::Sheet& p) {
  mvx::grid::Sheet::UpdateBatch toplu(p);
  // Rows are appended below, so the grid is emptied first; otherwise the previous group would stay
  // above the new one.
  p.setMaxRows(0);
  if (p.maxCols() < 10) p.setMaxCols(10);
  // The LEFT JOIN keeps persons who have no result row in the month. The month is part of the join
  // condition, so a result of another month is not taken for this one.
  auto c = donem.BordroDb.query(
      QStringLiteral("SELECT g.Per_Sira_No, g.Per_Ad, g.Per_Soyad, g.Per_Gorev, g.Per_Vergi_No, "
                     "g.Per_Saymanlik_Personel_Karti, g.Per_Emekli_Sicil_No, g.Per_Banka_Hesap_No, h.Per_Sira_No, "
                     "h.Per_Net, h.Per_VergiIadesi_DamgaVergisi "
                     "FROM Personel_Genel g LEFT JOIN Personel_Aylik_Hesap h "
                     "ON h.Per_Sira_No = g.Per_Sira_No AND h.Per_Ay = g.Per_Ay "
                     "WHERE g.Per_Ay = ? AND %1 ORDER BY g.Per_Sira_No")
          .arg(TurKosulu(tur, QStringLiteral("g.Per_Ucretli"))),
      {donem.Ay});
  while (c.next()) {
    const int r = p.appendRow();
    const QString ad = MGenel::NullToTrimmedString(c.value(1)), soyad = MGenel::NullToTrimmedString(c.value(2));
    p.setText(r, 1, MGenel::NullToTrimmedString(c.value(0)));
    p.setText(r, 2, ad + u' ' + soyad);
    p.setText(r, 3, MGenel::NullToTrimmedString(c.value(3)));
    // Each person starts ticked, so the advance covers the whole group until ticks are removed.
    p.setText(r, 4, QStringLiteral("1"));
    p.setText(r, 5, MGenel::NullToTrimmedString(c.value(4)));
    p.setText(r, 6, soyad + u' ' + ad);
    p.setText(r, 7, MGenel::NullToTrimmedString(c.value(5)));
    p.setText(r, 8, MGenel::NullToTrimmedString(c.value(6)));
    p.setText(r, 9, MGenel::NullToTrimmedString(c.value(7)));
    // Column 8 is the key of the joined result row and is null only when the join found none. The
    // net cell then stays empty instead of showing an amount.
    if (!c.isNull(8)) {
      // A net of 1000.00 with 6.60 in the second column gives 993.40. The result is kept only as
      // the cell's text, which AvansTutari reads back, so the two conversions have to understand
      // each other.
      const Para net = MGenel::NullToCurrency(c.value(9)) - MGenel::NullToCurrency(c.value(10));
      p.setText(r, 10, net.toRegionalText(2, true));
    }
  }
}

// Sums what the cells hold at the time of the call, not the database, so the grid is the only
// source of the advance. Rows count from 1; no ticked row gives a zero amount.
Para AvansTutari(const mvx::grid::Sheet& p) {
  Para t;
  for (int r = 1; r <= p.maxRows(); ++r)
    if (p.isTicked(r, 4)) t += MGenel::NullToCurrency(p.text(r, 10));
  return t;
}

QString DosyaAdi(int kurumNo) { return KurumDosyalari::Ad(KurumDosyalari::kSaymanlikIslemFisi, kurumNo); }

// Makes the same lookup as Text_Oku, so both agree on whether a file exists.
bool DosyaVar(const QString& programYolu, int kurumNo) {
  return mvx::io::findNoCase(programYolu, DosyaAdi(kurumNo)).has_value();
}

// Collects the records first, then checks them, and only then writes. The order of the appends is
// the file format: records 0 and 1 are the reasons, 2 to 7 the attachments, 8 the option, and the
// voucher lines begin at 9.
void Text_Kayit(const QString& programYolu, int kurumNo, const Fis& f) {
  const QString yol = mvx::io::resolveNoCase(programYolu, DosyaAdi(kurumNo));
  QList<NakitFisi::DosyaDegeri> k{{QStringLiteral("Düzenleme nedeni (1. satır)"), f.neden1},
                                  {QStringLiteral("Düzenleme nedeni (2. satır)"), f.neden2}};
  for (size_t i = 0; i < f.ekler.size(); ++i) k.append({QStringLiteral("%1. ek").arg(i + 1), f.ekler[i]});
  k.append({QStringLiteral("Başlıkta kurumsal kod tam"), f.kurumsalKodTam ? QStringLiteral("1") : QStringLiteral("0")});
  for (size_t r = 0; r < f.satirlar.size(); ++r) {
    const FisSatiri& s = f.satirlar[r];
    if (s[18].trimmed().isEmpty()) continue;
    // All 18 cells are written, empty ones too, because the reader counts positions. Cells 16 and
    // 17 come from the amount members instead of the cell texts, with zero as an empty record; the
    // reader steps over both.
    for (int c = 1; c <= 18; ++c)
      k.append({QStringLiteral("Fişin %1. satırının %2. sütunu").arg(r + 1).arg(c),
                c == 16   ? (s.borc.isZero() ? QString() : s.borc.toRegionalText(2, false))
                : c == 17 ? (s.alacak.isZero() ? QString() : s.alacak.toRegionalText(2, false))
                          : s[c]});
  }
  // Trimming comes before the check, so the values checked are exactly the values written.
  for (NakitFisi::DosyaDegeri& d : k) d.deger = d.deger.trimmed();
  // The check stands before the writer is created, so a refused text leaves the stored file as it
  // was. The labels given to the records above serve this call only; they are not written.
  NakitFisi::DegerleriDenetle(yol, k, QStringLiteral("frmSaymanlikIslemFisi:Text_Kayit"));
  mvx::io::LineFileWriter dosya(yol, mvx::io::TextEncoding::Utf8);
  for (const NakitFisi::DosyaDegeri& d : k) dosya.write({d.deger});
  if (!dosya.save()) throw IsHatasi(dosya.errorString(), QStringLiteral("frmSaymanlikIslemFisi:Text_Kayit"));
}

// Without a file it returns false and leaves `f` untouched. With one it returns true even if no
// record could be read; the texts then keep their former values and only the amounts are emptied.
bool Text_Oku(const QString& programYolu, int kurumNo, Fis& f) {
  const std::optional<QString> yol = mvx::io::findNoCase(programYolu, DosyaAdi(kurumNo));
  if (!yol) return false;
  const QStringList k = NakitFisi::SiraliDosyaOku(*yol).value_or(QStringList());
  // Copies a record only if the file reaches that far. A file of 5 records sets both reasons and
  // the first three attachments and leaves the rest of `f` alone.
  auto al = [&](int i, QString& hedef) {
    if (i < k.size()) hedef = k.at(i);
  };
  al(0, f.neden1);
  al(1, f.neden2);
  for (int i = 0; i < 6; ++i) al(2 + i, f.ekler[size_t(i)]);
  // Text that is not a number converts to 0 and so reads as unticked.
  if (k.size() > 8) f.kurumsalKodTam = k.at(8).trimmed().toInt() != 0;
  for (int b = 0, i = 9; b < kSatirSayisi && i < k.size(); ++b)
    for (int c = 1; c <= 18 && i < k.size(); ++c, ++i)
      if (c != 16 && c != 17) f.satirlar[size_t(b)][c] = k.at(i).trimmed();
  // Clears the amounts of all six lines, so an advance computed earlier does not stay beside the
  // texts just loaded.
  for (FisSatiri& s : f.satirlar) s.borc = s.alacak = Para();
  return true;
}

void VarsayilanlariYukle(Fis& f, const QString& kurumsalKod) {
  f.kurumsalKodTam = false;
  QString k = kurumsalKod.trimmed().left(8);
  if (k.isEmpty()) k = QStringLiteral("13013162");
  // Padding to 8 characters lets each of the four cuts below give two characters. "13013162" fills
  // cells 2 to 5 with 13, 01, 31 and 62; "1301" gives 13, 01 and two cells of blanks.
  k = k.leftJustified(8, u' ');
  FisSatiri& s1 = f.satir(1);
  s1[1] = QStringLiteral("171");
  for (int i = 0; i < 4; ++i) s1[2 + i] = k.mid(i * 2, 2);
  s1[6] = QString();
  const char* fonk[] = {"09", "02", "01", "00"};
  const char* eko1[] = {"18", "01", "01", "00"};
  // One pass fills two groups of four cells, 7 to 10 and 12 to 15; cell 11 between them is set
  // separately.
  for (int i = 0; i < 4; ++i) {
    s1[7 + i] = QString::fromLatin1(fonk[i]);
    s1[12 + i] = QString::fromLatin1(eko1[i]);
  }
  s1[11] = QStringLiteral("1");
  s1[18] = QStringLiteral("Maaş Avansları");
  FisSatiri& s2 = f.satir(2);
  s2[1] = QStringLiteral("103");
  for (int c = 2; c <= 11; ++c) s2[c] = QString();
  const char* eko2[] = {"02", "00", "00", "00"};
  for (int i = 0; i < 4; ++i) s2[12 + i] = QString::fromLatin1(eko2[i]);
  s2[18] = QStringLiteral("Verilen Gönderme Emirleri");
}

void AvansTutariniYaz(Fis& f, const Para& tutar) {
  f.satir(1).borc = tutar;
  f.satir(1).alacak = Para();
  f.satir(2).borc = Para();
  f.satir(2).alacak = tutar;
}

// Adds up all six lines, whether or not they have a name.
Toplamlar ToplamlariHesapla(const Fis& f) {
  Toplamlar t;
  for (const FisSatiri& s : f.satirlar) {
    t.borc += s.borc;
    t.alacak += s.alacak;
  }
  return t;
}

QList<Banka> Bankalar(const Donem& donem) {
  QList<Banka> sonuc;
  // The leading `::` is required: inside this namespace plain `Banka` means the struct declared in
  // the header and hides the global namespace of that name.
  for (const ::Banka::KurumBankasi& b : ::Banka::KurumBankalariniOku(donem.BordroDb)) {
    if (sonuc.size() == 3) break;
    Banka k;
    // The two names go in with a single `arg` call, which replaces both places in one pass, so a
    // "%3" inside a bank's name would be printed and not replaced.
    k.metin = QStringLiteral("%1 - %2 %3").arg(b.siraNo).arg(b.bankaAdi, b.subesi);
    k.hesapNo = b.kurumHesapNo;
    // If the branch is not found the bank is still listed, with an empty branch code.
    if (const auto sube = ::Banka::SubeOku(donem.SabitDb, b.subeSiraNo)) k.saymanlikSubeKodu = sube->saymanlikSubeKodu;
    sonuc << k;
  }
  return sonuc;
}

std::pair<QString, QString> VergiBilgileri(const Donem& donem) {
  const auto s = Sabitler::SabitBilgileriOku(donem.BordroDb, donem.Ay);
  if (!s) return {};
  return {s->Sb_VergiSicilNo.trimmed(), s->Sb_VergiDairesi.trimmed()};
}

// Gathers what the report needs, so the layout does not see the voucher itself. The budget totals
// and the accrual, deduction and payable amounts of the document keep their defaults, since this
// layout does not print them.
OdemeEmri::Belge Belgesi(const Donem& donem, const Fis& f, const QString& paraBirimi, const QString& kurusBirimi) {
  OdemeEmri::Belge b;
  b.kurum = OdemeEmri::KurumBasligiOku(donem);
  b.kurumsalKodTam = f.kurumsalKodTam;
  b.tarih = f.tarih;
  b.neden1 = f.neden1;
  b.neden2 = f.neden2;
  b.alacakliAdi = f.alacakliAdi;
  b.vergiNo = f.vergiNo;
  b.vergiDairesi = f.vergiDairesi;
  b.bankaAdi = f.bankaMetni;
  b.hesapNo = f.hesapNo;
  b.subeSaymanlikNo = f.subeSaymanlikNo;
  b.ekler = f.ekler;
  b.onaylar = NakitFisi::OnayDosyasiOku(donem.ProgramYolu, donem.KurumNo);
  for (const FisSatiri& s : f.satirlar) {
    if (!(s.borc > Para()) && !(s.alacak > Para())) continue;
    OdemeEmri::Satir satir;
    // Voucher cells count from 1 and the printed line's array from 0, so debit and credit, cells
    // 16 and 17, land at indexes 15 and 16.
    for (int c = 1; c <= 18; ++c)
      satir[size_t(c - 1)] = c == 16   ? MGenel::FormatAmount(QVariant::fromValue(s.borc))
                             : c == 17 ? MGenel::FormatAmount(QVariant::fromValue(s.alacak))
                                       : s[c];
    b.satirlar << satir;
  }
  const Toplamlar t = ToplamlariHesapla(f);
  b.toplamBorc = t.borc;
  b.toplamAlacak = t.alacak;
  b.paraBirimi = paraBirimi;
  b.kurusBirimi = kurusBirimi;
  // The dot-matrix option is the other-expenses voucher's, read from its stored state.
  b.kagit = DigerMasraflar::BaslikOku(donem.ProgramYolu, donem.KurumNo, QDate()).noktaVuruslu ? rpt::Letter : rpt::A4;
  return b;
}

// ---- the printed voucher -------------------------------------------------------------------------

using namespace FisDuzeni;

namespace {
// Height of one text row in the footer, in the unit of the layout's widths.
constexpr int kSatir = 240;
}

// Places the controls from top to bottom with `y` as the running position: each block is drawn
// from `y`, then `y` moves on by the block's height and a gap. A block inserted in the footer
// therefore shifts the ones below it, provided it advances `y` too.
ArSaymanlikIslemFisi::ArSaymanlikIslemFisi(OdemeEmri::Belge belge, QObject* parent)
    : rpt::Report(QStringLiteral("ArSaymanlikIslemFisi"), parent), belge_(std::move(belge)) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("MUHASEBE İŞLEM FİŞİ");
  setDataMode(rpt::DataMode::None);

  rpt::Section& ust = reportHeader();
  Adlar a(QStringLiteral("U"));
  Etiket(ust, QStringLiteral("lblBaslik"), {0, 0, kGenislik, 360}, QStringLiteral("MUHASEBE İŞLEM FİŞİ"), 12, true,
         rpt::HAlign::Center);
  int y = UstBilgiKur(ust, a, 420);
  y = IlgiliKur(ust, a, y + 80);
  int tl = 0;
  y = SutunBasliklariKur(ust, a, y + 80, tl);
  ust.height = y;
  pageHeader().height = 0;
  pageFooter().height = 0;
  // Uses the 25 positions of the payment order, not this voucher's own kSatirSayisi of 6.
  // reportStart loops over the same constant and needs every one of these positions to exist.
  DetayKur(*this, OdemeEmri::kSatirSayisi, 220);

  rpt::Section& s = reportFooter();
  Adlar b(QStringLiteral("A"));
  // The edges come from columns 16 to 18 of the detail, so the totals stay under the debit and
  // credit columns when the column widths change.
  const int borc = HucreSutunu(16).sol, alacak = HucreSutunu(17).sol, ad = HucreSutunu(18).sol;
  y = 0;
  Kutu(s, b.cizgi(), {0, y, kGenislik, kSatir});
  for (int x : {borc, alacak, ad}) Cizgi(s, b.cizgi(), {x, y}, {x, y + kSatir});
  Etiket(s, b.etiket(), {0, y, borc, kSatir}, QStringLiteral("Toplamlar"), kYazi, true, rpt::HAlign::Right);
  Alan(s, QStringLiteral("fldToplamBorc"), {borc, y, alacak - borc, kSatir}, kYazi, rpt::HAlign::Right);
  Alan(s, QStringLiteral("fldToplamAlacak"), {alacak, y, ad - alacak, kSatir}, kYazi, rpt::HAlign::Right);
  y += kSatir + 100;

  Kutu(s, b.cizgi(), {0, y, kGenislik, 2 * kSatir});
  Etiket(s, b.etiket(), {0, y, 700, kSatir}, QStringLiteral("Yalnız "), kYazi);
  Alan(s, QStringLiteral("fldYaziIle"), {700, y, kGenislik - 800, kSatir}, kKucuk).font.bold = true;
  Etiket(s, b.etiket(), {0, y + kSatir, 1500, kSatir}, QStringLiteral("aldım. İmza"), kYazi);
  Alan(s, QStringLiteral("fldAlindiTarihi"), {kGenislik - 2500, y + kSatir, 2500, kSatir}, kYazi, rpt::HAlign::Center)
      .text = QStringLiteral("....../....../......");
  y += 2 * kSatir + 100;

  // Explanation and attachments.
  Kutu(s, b.cizgi(), {0, y, kGenislik, kSatir + 3 * 220});
  Etiket(s, b.etiket(), {0, y, kGenislik, kSatir}, QStringLiteral("A ç ı k l a m a   v e   E k l e r"), kYazi, true,
         rpt::HAlign::Center);
  Cizgi(s, b.cizgi(), {0, y + kSatir}, {kGenislik, y + kSatir}, 8);
  // Two columns of three, filled downwards: attachment 5 (i = 4) goes to the second column, second
  // row.
  for (int i = 0; i < 6; ++i)
    Alan(s, QStringLiteral("fldEk%1").arg(i + 1),
         {(i / 3) * (kGenislik / 2), y + kSatir + (i % 3) * 220, kGenislik / 2, 220}, kYazi);
  y += kSatir + 3 * 220 + 100;

  // The fixed blocks of the form, each a caption over two empty cells.
  const char* bloklar[] = {"Tahsilat-Ödeme-Ret ve İadelerde", "İade Oluran Emanetlerde", "Ön Ödemelerde",
                           "Muhasebe Birimleri Arası İşlemlerde"};
  const int bg = kGenislik / 4;
  Kutu(s, b.cizgi(), {0, y, kGenislik, 3 * kSatir});
  // The divider in the middle of a block starts below the caption row, so the caption spans both
  // cells. The first block needs no left line because the frame supplies it.
  for (int i = 0; i < 4; ++i) {
    Etiket(s, b.etiket(), {i * bg, y, bg, kSatir}, QString::fromUtf8(bloklar[i]), kKucuk, true, rpt::HAlign::Center);
    if (i > 0) Cizgi(s, b.cizgi(), {i * bg, y}, {i * bg, y + 3 * kSatir});
    Cizgi(s, b.cizgi(), {i * bg + bg / 2, y + kSatir}, {i * bg + bg / 2, y + 3 * kSatir}, 5);
  }
  Cizgi(s, b.cizgi(), {0, y + kSatir}, {kGenislik, y + kSatir}, 8);
  Cizgi(s, b.cizgi(), {0, y + 2 * kSatir}, {kGenislik, y + 2 * kSatir}, 5);
  y += 3 * kSatir + 100;

  // The signatures: five columns.
  const int sg = kGenislik / 5;
  const int imzaH = 7 * 220;
  Kutu(s, b.cizgi(), {0, y, kGenislik, imzaH});
  for (int i = 1; i < 5; ++i) Cizgi(s, b.cizgi(), {i * sg, y}, {i * sg, y + imzaH});
  const char* ustler[] = {"", "", "Uygundur", "Ödeyiniz/Mahsup Ediniz", "Tahsil Edilmiştir."};
  const char* roller[] = {"Düzenleyen", "", "Harcama Yetkilisi", "Muhasebe Yetkilisi", "Veznedar"};
  for (int i = 0; i < 5; ++i) {
    if (*ustler[i])
      Etiket(s, b.etiket(), {i * sg, y, sg, 220}, QString::fromUtf8(ustler[i]), kYazi, true, rpt::HAlign::Center);
    // The second column has no designed role text, so it is a field and stays empty unless the
    // signatories' file supplies one. It still carries the lblOnayRol name pattern, which lets
    // reportStart fill roles 1 to 4 in one loop.
    rpt::Control& rol = i == 1 ? Alan(s, QStringLiteral("lblOnayRol2"), {i * sg, y + 220, sg, 220}, kYazi,
                                      rpt::HAlign::Center)
                               : Etiket(s, QStringLiteral("lblOnayRol%1").arg(i + 1), {i * sg, y + 220, sg, 220},
                                        QString::fromUtf8(roller[i]), kYazi, true, rpt::HAlign::Center);
    rol.font.bold = true;
    Alan(s, QStringLiteral("fldImzaTarihi%1").arg(i + 1), {i * sg, y + 440, sg, 220}, kYazi, rpt::HAlign::Center)
        .text = QStringLiteral("....../....../......");
    // The signatories fill four blocks only, so the fifth column gets a role and a date but no
    // name or title field.
    if (i < 4) {
      Alan(s, QStringLiteral("fldOnayAdi%1").arg(i + 1), {i * sg, y + 1100, sg, 220}, kYazi, rpt::HAlign::Center);
      Alan(s, QStringLiteral("fldOnayUnvani%1").arg(i + 1), {i * sg, y + 1320, sg, 220}, kYazi, rpt::HAlign::Center);
    }
  }
  y += imzaH;
  s.height = y;
}

void ArSaymanlikIslemFisi::reportStart() {
  printer().renderMode = 1;
  printer().printQuality = -2;
  page().paperSize = belge_.kagit;
  printer().paperSize = belge_.kagit;
  page().orientation = rpt::Orientation::Portrait;
  page().margins = {500, 100, 300, 0};
  // Applied after the page values above, so whatever it sets takes precedence over them.
  SayfaAyarlariniUygula(*this);

  const OdemeEmri::Belge& b = belge_;
  // Without the signatories' file the designed roles stay and the name and title fields remain
  // empty.
  if (b.onaylar) {
    for (int i = 0; i < 4; ++i) {
      ctl(QStringLiteral("lblOnayRol%1").arg(i + 1)).text = b.onaylar->bloklar[size_t(i)][0];
      ctl(QStringLiteral("fldOnayAdi%1").arg(i + 1)).text = b.onaylar->bloklar[size_t(i)][1];
      ctl(QStringLiteral("fldOnayUnvani%1").arg(i + 1)).text = b.onaylar->bloklar[size_t(i)][2];
    }
  }
  for (int i = 1; i <= 2; ++i) {
    ctl(QStringLiteral("lblTL%1").arg(i)).text = b.paraBirimi;
    ctl(QStringLiteral("lblKr%1").arg(i)).text = b.kurusBirimi;
  }
  KurumsalKodGoster(*this, b.kurumsalKodTam);
  const OdemeEmri::KurumBasligi& k = b.kurum;
  ctl(QStringLiteral("fldSaymanKodu")).text = k.saymanlikKodu;
  ctl(QStringLiteral("fldSaymanlikAdi")).text = k.saymanlikAdi;
  // Cuts the code into pairs, "13013162" into 13, 01, 31 and 62. A shorter code simply leaves the
  // later fields empty.
  for (int i = 0; i < 4; ++i) ctl(QStringLiteral("fldKurumKodu%1").arg(i + 1)).text = k.kurumsalKod.mid(i * 2, 2);
  ctl(QStringLiteral("fldKurumKodu5")).text = k.birimKodu;
  ctl(QStringLiteral("fldBirimKodu")).text = k.birimKodu;
  ctl(QStringLiteral("fldKurumAdi")).text = k.kurumAdi;
  ctl(QStringLiteral("fldBirimAdi")).text = k.birimAdi;
  ctl(QStringLiteral("fldButceYili")).text = k.butceYili;
  ctl(QStringLiteral("fldYevmiyeTarihi")).text = b.tarih;
  ctl(QStringLiteral("fldDuzenlemeNedeni1")).text = b.neden1;
  ctl(QStringLiteral("fldDuzenlemeNedeni2")).text = b.neden2;
  ctl(QStringLiteral("lblAdiSoyadi")).text = b.alacakliAdi;
  ctl(QStringLiteral("lblVergiNo")).text = b.vergiNo;
  ctl(QStringLiteral("fldBankaAdi")).text = b.bankaAdi;
  ctl(QStringLiteral("fldBankaHesapNo")).text = b.hesapNo;
  ctl(QStringLiteral("fldBankaSubeSaymanikNo")).text = b.subeSaymanlikNo;
  ctl(QStringLiteral("fldVergiDairesi")).text = b.vergiDairesi;
  for (int i = 0; i < 6; ++i) ctl(QStringLiteral("fldEk%1").arg(i + 1)).text = b.ekler[size_t(i)];
  ctl(QStringLiteral("fldToplamBorc")).text = MGenel::FormatAmount(QVariant::fromValue(b.toplamBorc));
  ctl(QStringLiteral("fldToplamAlacak")).text = MGenel::FormatAmount(QVariant::fromValue(b.toplamAlacak));
  // The words follow the debit total; they fit the credit total as well only when the voucher
  // balances.
  ctl(QStringLiteral("fldYaziIle")).text = OdemeEmri::YaziIle(b.toplamBorc, b.paraBirimi, b.kurusBirimi);
  // Writes all 25 positions, with an empty line for those past the last given one, so no position
  // is left unset.
  for (int l = 1; l <= OdemeEmri::kSatirSayisi; ++l)
    SatiriYaz(*this, l, l <= b.satirlar.size() ? b.satirlar.at(l - 1) : OdemeEmri::Satir{});
}

void ArSaymanlikIslemFisi::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArSaymanlikIslemFisi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("Saymanlık İşlem Fişi"));
}

}  // namespace SaymanlikFisi
