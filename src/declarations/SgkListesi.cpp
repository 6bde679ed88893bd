/*
 * Builds the person list of the monthly declaration and the totals that go with it.
 * PERSONEL_GOSTER checks the choices, empties the grid and visits the ticked institutions; for
 * each one KurumPersonelleriniEkle reads the persons kind by kind, appends a row and adds the same
 * figures to the shared SgkListesi. Sorting and the grand total follow once the visits are over.
 * Listing clears rows only, so SgkIzgarasiniHazirla has to set up the columns beforehand. After
 * that the grid texts are the working data, and PekDuzeltmesiniYansit keeps the premium base
 * columns in step when one is edited.
 */
#include "declarations/SgkListesi.h"

#include <array>

#include "common/Hata.h"
#include "common/ListeKurumDongusu.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "declarations/BildirgeOrtak.h"
#include "declarations/Hucreler.h"
#include "declarations/KisiToplami.h"
#include "declarations/SgkListeleri.h"
#include "declarations/SgkTanimlari.h"
#include "engine/Hesaplama.h"

namespace Bildirge {

namespace {

const QString kListeRutini = QStringLiteral("PERSONEL_GOSTER");

using Bildirge::ortak::tarihOku;

// An invalid date becomes an empty cell, which the row builder later reads as "no leaving day".
QString gunAy(const QDate& t) { return t.isValid() ? t.toString(QStringLiteral("dd.MM")) : QString(); }
using Bildirge::ortak::tamTarih;

bool emekliTuru(int tur) { return tur == 3 || tur == 6; }

}  // namespace

bool SgkSecimi::normalTurIsaretli() const {
  for (const TurSecimi& t : turler)
    if (t.kodu == 2) return true;
  return false;
}

Hesaplama::SgkDonemi SgkDonemiOku(const Donem& donem) {
  // When the lookup brings no valid value, the test before NullToBoolean makes the period count as
  // not monthly.
  const QVariant aylik = donem.BordroDb.lookup(
      QStringLiteral("SELECT Sb_SSKAylikHesapla FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {donem.Ay});
  return Hesaplama::SgkDonemiBul(donem.Ay, donem.yil(), aylik.isValid() && MGenel::NullToBoolean(aylik));
}

// The two functions take month and year in opposite order; both are ints, so a swap would compile
// unnoticed.
int AySonGunBul(int ay, int yil) { return Module_Ortak::AyinSonGunu(yil, ay); }

void SgkIzgarasiniHazirla(mvx::grid::Sheet& g) {
  using mvx::grid::CellFormat;
  using mvx::grid::CellRange;
  // Lives until the function returns, so all header, format and lock changes below belong to one
  // batch.
  mvx::grid::Sheet::UpdateBatch toplu(g);
  g.setMaxRows(0);
  g.setMaxCols(kSgkSutunSayisi);
  // The position in this array is the column number less one and must follow the Sutun
  // enumerators. Columns 24 to 28 have empty headers but are still filled by the row builder. One
  // header too many does not compile; one too few leaves the last column without a header.
  static const std::array<const char16_t*, kSgkSutunSayisi> basliklar{
      u"No", u"TC Kimlik No", u"Adı", u"Soyadı", u"İşe Giriş Tarihi", u"İşten Çıkış Tarihi", u"Rpr", u"Eksik Gün",
      u"SGK Gün", u"Prime Esas Kazanç", u"Eksik Gün Nedeni", u"İşten Çıkış Nedeni",
      u"Istırahat Sürelerinde Çalışmadı", u"İlk Soyadı", u"Uyruk", u"Personel Türü", u"Prime Esas Kazanç (Normal)",
      u"Prime Esas Kazanç (Emekli)", u"Kısa Vadeli Sigorta Primi", u"Yaşlılık/ Destek Primi", u"Genel Sağlık Sig. Prim",
      u"İşşsizlik Primi", u"İşkur Meslek Kodu", u"", u"", u"", u"", u"", u"Belge Türü", u"Kanun No", u"Kurum No",
      u"Kurum Adı", u"Kurum SGK Sicil No", u"Gelir Vergisi İstisnası", u"Kalan Gelir Vergisi",
      u"Damga Vegisi İstisnası", u"Kalan Damga Vergisi"};
  for (int c = 1; c <= kSgkSutunSayisi; ++c) g.setText(0, c, QString::fromUtf16(basliklar[size_t(c - 1)]));

  // The lists come without an empty entry; the one added here lets a cell show and keep "no
  // reason".
  const auto liste = [](const QStringList& l) { return QStringList{QString()} + l; };
  g.setFormat(CellRange::column(Sutun::EksikGunNedeni), CellFormat::combo(liste(EksikGunNedenleri())));
  g.setFormat(CellRange::column(Sutun::IstenCikisNedeni), CellFormat::combo(liste(IstenCikisNedenleri())));
  g.setFormat(CellRange::column(Sutun::Istirahat), CellFormat::combo(liste(IstirahatCevaplari())));
  const CellFormat sag = CellFormat::edit().aligned(Qt::AlignRight);
  for (int c : {int(Sutun::No), int(Sutun::Rapor), int(Sutun::EksikGun), int(Sutun::SgkGun), int(Sutun::Pek),
                int(Sutun::PekNormal), int(Sutun::PekEmekli), int(Sutun::KisaVadeli), int(Sutun::Yaslilik),
                int(Sutun::Saglik), int(Sutun::Issizlik), int(Sutun::VergiIadesi), int(Sutun::GvMatrahi),
                int(Sutun::HesaplananGv), int(Sutun::KurumNo), int(Sutun::GvIstisnasi), int(Sutun::GelirVergisi),
                int(Sutun::DvIstisnasi), int(Sutun::DamgaVergisi)})
    g.setFormat(CellRange::column(c), sag);
  // What the check, the document and the files derive stays as listed: the number, the kind, the
  // premiums, the tax figures (they feed totals the grid cannot show) and the institution.
  g.setLocked(CellRange::column(Sutun::No), true);
  // The two locked ranges are columns 15 to 22 and 25 to 37, so 23 and 24 between them stay
  // editable.
  g.setLocked(CellRange::columns(Sutun::Uyruk, Sutun::Issizlik), true);
  g.setLocked(CellRange::columns(Sutun::VergiIadesi, Sutun::DamgaVergisi), true);
}

void PekDuzeltmesiniYansit(mvx::grid::Sheet& g, int satir) {
  // The edited text is brought to the amount form first, so that column 10 and the column it is
  // carried to hold the same text.
  const QString pek = MGenel::FormatAmount2(g.text(satir, Sutun::Pek));
  g.setText(satir, Sutun::Pek, pek);
  const QString tur = g.text(satir, Sutun::PersonelTuru);
  // The row keeps no kind number, only the caption, so the kind is recognised by its text. A
  // caption other than those of kinds 3 and 6, even an empty one, counts as normal.
  const bool emekli = tur == PersonelTuruBasligi(3) || tur == PersonelTuruBasligi(6);
  g.setText(satir, emekli ? Sutun::PekEmekli : Sutun::PekNormal, pek);
  // Emptying the other column keeps the base from appearing under both headings. In a row of kind
  // 3, an edit goes to column 18 and column 17 is cleared.
  g.setText(satir, emekli ? Sutun::PekNormal : Sutun::PekEmekli, QString());
}

void KurumPersonelleriniEkle(const Donem& donem, const SgkSecimi& secim, const Hesaplama::SgkDonemi& sgk,
                             const QString& isyeriSicilNo, mvx::grid::Sheet& izgara, SgkListesi& liste) {
  KaynakOkuyucu kaynaklar(donem.BordroDb);
  // The settings that are the same for every person of the institution are gathered once here and
  // passed to SgkKisiToplami for each person.
  SgkToplamaBaglami b;
  b.aktifAy = donem.Ay;
  b.yil = donem.yil();
  b.sgk15_14 = sgk.Sgk15_14Donemi;
  b.donemGunu = sgk.GunSayisi();
  b.donemBaslangici = sgk.BaslangicMetni();
  b.ekDersAyriAyri = kaynaklar.ekDersAyriAyri(donem.Ay);
  b.ekDersSonucAyi = donem.Ay;
  b.primiOlmayanlar = secim.primiOlmayanlar;
  b.eksikGunNedeni = secim.eksikGunNedeni;
  const QString kurumNo = QString::number(donem.KurumNo);
  const QString kurumSicil = isyeriSicilNo + QStringLiteral("000");

  for (const TurSecimi& tur : secim.turler) {
    // These two fields are overwritten for each kind because the rows below copy them into columns
    // 29 and 30. After the run they hold the values of the last kind visited.
    liste.belgeTuru = tur.belgeTuru.trimmed();
    liste.kanunNo = tur.kanunNo.trimmed();
    mvx::db::Cursor c = donem.BordroDb.query(
        QStringLiteral("SELECT Per_Sira_No, Per_TcKimlikNo, Per_Ad, Per_Soyad, Per_Kadro_Durumu, "
                       "Per_Kurulusa_Ilk_Giris_Tarihi, Per_Islem_Tarihi, Per_Bu_Ay_Rapor_Gun, Per_Heyet_Rapor_Gun, "
                       "Per_Kizlik_Soyadi, Per_Uyruk, Per_Ucretli, Per_ISKUR_MeslekKodu, Per_SSK_Sicil_No, "
                       "Per_Sakatlik_Derece FROM Personel_Genel WHERE Per_Ay = ? AND Per_Ucretli = ? "
                       "ORDER BY Per_Sira_No"),
        {secim.ay, tur.kodu});
    // A reference into the shared result, so the sums go on growing over kinds and institutions.
    // Kind 11 adds to group 1, each other kind to group 2.
    Module_Ortak::BeyannameToplami& grup = liste.beyanname.Toplamlar[tur.kodu == 11 ? 1 : 2];
    KisiToplami t;
    while (c.next()) {
      using MGenel::NullToCurrency;
      using MGenel::NullToTrimmedString;
      const qint32 no = qint32(NullToCurrency(c, 0).toLongBankers());
      const QString islemKodu = NullToTrimmedString(c, 4).left(2);
      const QDate ilkGiris = tarihOku(c.value(5));
      const QDate islem = tarihOku(c.value(6));
      QDate giris;
      // The first entry date has priority; the transaction date is used only for code 01 and only
      // inside the period. A person who first entered years ago and has a 01 transaction this
      // period is therefore shown as entering on the transaction date.
      if (sgk.icinde(ilkGiris)) giris = ilkGiris;
      else if (islemKodu == u"01" && sgk.icinde(islem)) giris = islem;
      // Code 04 counts as leaving for the calculation through t.cikis, although the leaving day
      // shown in the row is left empty for it further down.
      const bool ayrilan = islemKodu == u"02" || islemKodu == u"03" || islemKodu == u"04" || islemKodu == u"05";
      const QDate cikis = ayrilan && sgk.icinde(islem) ? islem : QDate();
      t.giris = tamTarih(giris);
      t.cikis = tamTarih(cikis);
      // The dates in t must be set before this call, which receives them with t. When it returns
      // false the person gets no row and adds nothing to the totals.
      if (!SgkKisiToplami(kaynaklar, secim.kaynaklar, b, no, t)) continue;

      QString cikisGunu;
      if (islemKodu == u"04") {
        // Unpaid leave: declared without a leaving day.
        if (t.gun == 0) t.eksikGunNedeni = QStringLiteral("19");
      } else if ((islemKodu == u"02" || islemKodu == u"03" || islemKodu == u"05") && islem.isValid()) {
        if (islem < sgk.Baslangic) continue;  // left before the period
        // A leaving date after the period keeps the person listed, but with an empty leaving day
        // and so without a leaving reason. For a period of 1 to 31 March, 20 March gives "20.03",
        // 5 April gives an empty cell, and 10 February has already been skipped above.
        if (sgk.icinde(islem)) cikisGunu = gunAy(islem);
      }

      const int tip = int(NullToCurrency(c, 11).toLongBankers());
      const qint64 rapor = (NullToCurrency(c, 7) + NullToCurrency(c, 8)).toLongBankers();
      QString istirahat = t.istirahat == u"E"   ? IstirahatCevaplari()[0]
                          : t.istirahat == u"H" ? IstirahatCevaplari()[1]
                                                : QString();
      // Report days decide over the stored answer: with 3 report days and a stored "H" the cell
      // still says yes.
      if (rapor > 0) istirahat = IstirahatCevaplari()[0];
      // The same text goes to column 10 and to either 17 or 18 by kind, the state
      // PekDuzeltmesiniYansit restores after an edit.
      const QString pek = tutarMetni(t.pek);
      // The texts stand in Sutun order, since they are written from column 1 onwards; an entry
      // added or moved here shifts the columns after it. Column 28 adds the exemption back to the
      // tax: a tax of 100 with an exemption of 40 shows 140, while columns 34 and 35 show 40 and
      // 100.
      QString satir[kSgkSutunSayisi] = {
          QString::number(no),
          NullToTrimmedString(c, 1),
          NullToTrimmedString(c, 2),
          NullToTrimmedString(c, 3),
          gunAy(giris),
          cikisGunu,
          QString::number(rapor),
          QString::number(t.eksikGun),
          QString::number(t.gun),
          pek,
          KodluOge(EksikGunNedenleri(), t.eksikGunNedeni),
          cikisGunu.isEmpty() ? QString() : secim.istenCikisNedeni,
          istirahat,
          NullToTrimmedString(c, 9),
          Module_Ortak::UyrukAdi(NullToTrimmedString(c, 10)),
          PersonelTuruBasligi(tip),
          emekliTuru(tip) ? QString() : pek,
          emekliTuru(tip) ? pek : QString(),
          tutarMetni(t.kisaVadeli),
          tutarMetni(t.yaslilik),
          tutarMetni(t.saglik),
          tutarMetni(t.issizlik),
          NullToTrimmedString(c, 12),
          NullToTrimmedString(c, 13),
          tutarMetni(t.vergiIadesi),
          tutarMetni(t.gvMatrahi),
          NullToTrimmedString(c, 14),
          tutarMetni(t.gelirVergisi + t.gvIstisnasi),
          liste.belgeTuru,
          liste.kanunNo,
          kurumNo,
          donem.KurumAdi,
          kurumSicil,
          tutarMetni(t.gvIstisnasi),
          tutarMetni(t.gelirVergisi),
          tutarMetni(t.dvIstisnasi),
          tutarMetni(t.damga),
      };
      izgara.takeTexts(izgara.appendRow(), 1, satir);

      // Placed after the last continue, so the totals cover exactly the persons that got a row.
      // They add the amounts themselves, not the cell texts.
      grup.KisiSayisi += 1;
      grup.BrutUcret += t.brut;
      grup.GelirVergisiMatrahi += t.gvMatrahi;
      grup.GelirVergisi += t.gelirVergisi;
      grup.GelirVergisiIstisnasi += t.gvIstisnasi;
      grup.AsgariGecimIndirimi += t.vergiIadesi;
      grup.DamgaVergisiMatrahi += t.damgaMatrahi;
      grup.DamgaVergisi += t.damga;
      grup.DamgaVergisiIstisnasi += t.dvIstisnasi;
    }
  }
}

SgkListesi PERSONEL_GOSTER(const Donem& secili, const SgkSecimi& secimGirdisi, mvx::grid::Sheet& izgara,
                           mvx::liste::ListeIlerleme& ilerleme) {
  // A kind without a law number of its own is declared under the law number of its document kind.
  SgkSecimi secim = secimGirdisi;
  // Works on the copy because the caller's choices are const. When VarsayilanKanunNo finds no
  // single law number, the kind stays without one.
  for (TurSecimi& t : secim.turler)
    if (t.kanunNo.trimmed().isEmpty())
      t.kanunNo = PersonelTurleri::VarsayilanKanunNo(secili.SabitDb, t.belgeTuru.trimmed().toInt());
  // Thrown before the grid is emptied, so the earlier rows stay; the refusals through liste.red
  // come after that and leave an empty grid.
  if (secim.ay < 1 || secim.ay > 12) throw IsHatasi(kFarkDonemiMesaji, kListeRutini);
  SgkListesi liste;
  izgara.setMaxRows(0);
  // Taken once from the period in force and used for every institution, whatever its own setting
  // is.
  liste.donem = SgkDonemiOku(secili);

  if (secim.kip == Kip::EBildirge) {
    // Comparing each kind with the first is enough to prove them all equal. With no kind or just
    // one the loop does not run and nothing is refused.
    for (qsizetype i = 1; i < secim.turler.size(); ++i)
      if (secim.turler[i].belgeTuru.trimmed() != secim.turler[0].belgeTuru.trimmed()) {
        liste.red = QStringLiteral("SEÇİLEN PERSONEL TÜRLERİNİN,\r\n\r\nBELGE TÜRLERİ,\r\n\r\n"
                                   "AYNI OLMAK ZORUNDADIR...\r\n\r\n");
        return liste;
      }
    for (qsizetype i = 1; i < secim.kurumlar.size(); ++i)
      if (secim.kurumlar[i].sicilNo.trimmed() != secim.kurumlar[0].sicilNo.trimmed()) {
        liste.red = QStringLiteral("SEÇİLEN KURUMLARIN,\r\n\r\nSGK SİCİL NUMARALARI,\r\n\r\n"
                                   "AYNI OLMAK ZORUNDADIR...\r\n\r\n");
        return liste;
      }
  }
  if (!secim.turler.isEmpty()) {
    liste.belgeTuru = secim.turler.first().belgeTuru.trimmed();
    liste.kanunNo = secim.turler.first().kanunNo.trimmed();
  }

  // Must come before the visits, because the rows add to the totals inside this object.
  liste.beyanname = Module_Ortak::BeyannameBilgileriniOku(secili.SabitDb);
  QList<mvx::liste::KurumDongusu::Kurum> kurumlar;
  // The visiting loop is given only number and name, so the registration number is kept aside by
  // institution number and looked up again during the visit.
  QHash<int, QString> sicilNolari;
  for (const KurumSecimi& k : secim.kurumlar) {
    kurumlar.append({k.no, k.ad});
    sicilNolari.insert(k.no, k.sicilNo.trimmed());
  }
  {
    // The inner block ends the batch after the sort, so the appended rows and their reordering
    // fall into one update.
    mvx::grid::Sheet::UpdateBatch toplu(izgara);
    const mvx::liste::KurumDongusu dongu;
    const auto sonuc = dongu.calistir(
        secili, kurumlar,
        [&](const Donem& donem) {
          liste.isyeriSicilNo = sicilNolari.value(donem.KurumNo);
          KurumPersonelleriniEkle(donem, secim, liste.donem, liste.isyeriSicilNo, izgara, liste);
        },
        ilerleme);
    liste.atlananlar = sonuc.hatalar;
    // Rows arrive institution by institution and kind by kind; the sort mixes institutions and
    // brings the same document kinds together.
    izgara.sortRows({{Sutun::BelgeTuru}, {Sutun::Adi}, {Sutun::Soyadi}});
  }
  // The assignment replaces whatever group 0 held, so it must come before the addition; group 0 is
  // then exactly groups 1 and 2 together.
  liste.beyanname.Toplamlar[0] = liste.beyanname.Toplamlar[1];
  liste.beyanname.Toplamlar[0] += liste.beyanname.Toplamlar[2];
  return liste;
}

}  // namespace Bildirge
