/*
 * Works out the education allowance of ticked persons, keeps it in the payroll database and moves
 * the rows to and from the screen's grid. PersonelYukle builds the rows with their stored amounts,
 * and SgkOranlariniOku supplies the rates or a refusal text. OdenekleriHesapla computes the ticked
 * rows and, if asked, writes them through OdenekKaydet; OdenekleriIptalEt deletes them. Both write
 * person by person inside one outer transaction and return a list of the persons that failed.
 */
#include "payments/EgitimOdenegi.h"

#include "engine/OdemeRakamlari.h"

#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/MotorOkuyuculari.h"
#include "payments/OdemeOrtak.h"
#include "personnel/PersonelKodlamalari.h"
#include "platform/db/UnitOfWork.h"

namespace Odeme {

namespace {
const QString kTablo = QStringLiteral("Personel_Egitim_Odenegi");
const QString& kIs = kEgitimOdenegiIsi;
}  // namespace

// A business error does not leave this function: its message goes into red. OdenekleriHesapla
// tests red first and throws it, so rates that could not be read are not used there.
SgkOranlari SgkOranlariniOku(const Donem& donem) {
  SgkOranlari o;
  try {
    const Hesaplama::OdemeRakamlari r = Hesaplama::AyinRakamlari(donem, donem.Ay, kIs);
    const Hesaplama::Rakamlar& s = r.sabit();
    o.YaslilikDevlet = s.Sb_SGKYaslilikPrimiDevlet();
    o.SaglikDevlet = s.Sb_SGKSaglikPrimiDevlet();
    o.YaslilikKisi = s.Sb_SGKYaslilikPrimiKisi();
    o.SaglikKisi = s.Sb_SGKSaglikPrimiKisi();
    o.KisaVadeliDevlet = s.Sb_SGKKisaVadeliDevlet();
    o.rakamlar = s;
  } catch (const IsHatasi& e) {
    o.red = e.mesaj();
  }
  return o;
}

EgitimTutarlari OdenekHesapla(const SgkOranlari& o, const OdenekGirdisi& g, int vazifeHarpMalulu, float besOrani) {
  EgitimTutarlari t;
  const Para& G = g.brut;
  t.brut = G;
  t.yaslilikDevlet = Pay(G, o.YaslilikDevlet);
  t.saglikDevlet = Pay(G, o.SaglikDevlet);
  t.kisaVadeliDevlet = Pay(G, o.KisaVadeliDevlet);
  t.yaslilikKisi = Pay(G, o.YaslilikKisi);
  t.saglikKisi = Pay(G, o.SaglikKisi);
  // The value 1 drops the health premium on both sides; the other premiums stay. This must come
  // before gelirToplami is summed, or the dropped employer premium would remain in the income
  // total.
  if (vazifeHarpMalulu == 1) t.saglikDevlet = t.saglikKisi = Para();
  t.damga = BindePay(G, g.damgaOrani);
  // The pension is cut to whole units: a share of 153.87 becomes 153 and is then scaled back to a
  // Para.
  if (g.besKesintisi) t.bes = Para::fromTenThousandths(Pay(G, besOrani, 4).wholePart() * Para::kScale);
  t.gelirToplami = G + t.yaslilikDevlet + t.saglikDevlet + t.kisaVadeliDevlet;
  SatirToplamlariniHesapla(t);
  return t;
}

// The employer premiums are added to the income and taken off again, so they do not change the
// net. With gross 1000, employer 205, stamp duty 7.59, employee 140 and pension 30, the deductions
// are 382.59 and the net is 1205 - 382.59 = 822.41. gelirToplami is not touched, so code that
// changes the gross or an employer premium must set it itself.
void SatirToplamlariniHesapla(EgitimTutarlari& t) {
  const Para devlet = t.yaslilikDevlet + t.saglikDevlet + t.kisaVadeliDevlet;
  t.kesintiToplami = t.damga + devlet + t.yaslilikKisi + t.saglikKisi + t.bes;
  t.net = t.brut + devlet - t.kesintiToplami;
}

// No company means no deduction, even if the person has a rate. With a company his own positive
// rate wins, and the month's rate fills in otherwise: own 0 and month 3 give 3.
float KisiBesOrani(const EgitimOdenegiSatiri& s, const SgkOranlari& oranlar) {
  if (s.besSirketi == 0) return 0;
  return s.besOrani > 0 ? s.besOrani : float(oranlar.rakamlar.Sb_BireyselEmeklilikOrani().toDouble());
}

void SatirHesapla(EgitimOdenegiSatiri& s, const SgkOranlari& oranlar, const OdenekGirdisi& girdi) {
  // Only the low byte of the flag is compared, so 257 counts as 1.
  s.t = OdenekHesapla(oranlar, girdi, s.vazifeHarpMalulu & 0xFF, girdi.besKesintisi ? KisiBesOrani(s, oranlar) : 0);
}

// The result is yyyyMMdd text, whose alphabetical order is date order. Month 3 of 2024 gives
// 20240301 with monthly calculation and 20240215 otherwise; a null GenelParametreler leads to the
// second form.
QString DonemBaslangici(const Donem& donem) {
  const int yil = donem.yil();
  const int ay = donem.Ay;
  const bool aylik = donem.GenelParametreler && donem.GenelParametreler->AYLIK_HESAPLAMA_YAP;
  const auto ikiHane = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  if (aylik) return QString::number(yil) + ikiHane(ay) + QStringLiteral("01");
  // Month 1 starts in the December before, so 2024 gives 20231215; ay - 1 would give month 00.
  if (ay == 1) return QString::number(yil - 1) + QStringLiteral("1215");
  return QString::number(yil) + ikiHane(ay - 1) + QStringLiteral("15");
}

namespace {
void saklananiOku(const Donem& donem, EgitimOdenegiSatiri& s) {
  auto c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_Tutar, Per_YaslilikPrimiDevlet, Per_SaglikPrimiDevlet, Per_KisaVadeliDevlet, "
                     "Per_GelirToplami, Per_DamgaVergisiTutari, Per_YaslilikPrimiKisi, Per_SaglikPrimiKisi, "
                     "Per_BES_Kesintisi, Per_KesintiToplami, Per_NetTutar FROM Personel_Egitim_Odenegi "
                     "WHERE Per_Sira_No = ?"),
      {s.perNo});
  if (!c.next()) return;
  EgitimTutarlari& t = s.t;
  // The pointers stand in the order of the selected columns and the loop pairs them by index. A
  // column added or moved in the SELECT must change here too, and the count of 11 with it.
  Para* alanlar[] = {&t.brut, &t.yaslilikDevlet, &t.saglikDevlet, &t.kisaVadeliDevlet, &t.gelirToplami, &t.damga,
                     &t.yaslilikKisi, &t.saglikKisi, &t.bes, &t.kesintiToplami, &t.net};
  for (int i = 0; i < 11; ++i) *alanlar[i] = MGenel::NullToCurrency(c, i);
}
}  // namespace

QList<EgitimOdenegiSatiri> PersonelYukle(const Donem& donem, int personelTuru) {
  const QString baslangic = DonemBaslangici(donem);
  QList<EgitimOdenegiSatiri> satirlar;
  auto c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Kadro_Durumu, Per_Islem_Tarihi, Per_Sakatlik_Derece, "
                     "Per_TcKimlikNo, Per_Gorev, Per_Banka_Hesap_No, Per_Kizlik_Soyadi, Per_VazifeHarpMalulu, "
                     "Per_BireyselEmeklilikOrani, Per_BES_Sirketi, Per_Sendika_Adi FROM Personel_Genel "
                     "WHERE Per_Ay = ? AND Per_Ucretli = ? ORDER BY Per_Sira_No"),
      {donem.Ay, personelTuru});
  while (c.next()) {
    const int kod = Personel::IslemKodu(MGenel::NullToTrimmedString(c, 3));
    const QVariant tarih = c.value(4);
    // A leaver is skipped only when his date is a real date before the period start. With a start
    // of 20240215, 20240214 is out and 20240215 is still in. A missing date, or one held as text,
    // keeps the person in the list.
    if (Personel::AyrilmaKoduMu(kod) && tarih.typeId() == QMetaType::QDate && tarih.toDate().isValid() &&
        tarih.toDate().toString(QStringLiteral("yyyyMMdd")) < baslangic)
      continue;
    EgitimOdenegiSatiri s;
    s.perNo = qint32(MGenel::NullToCurrency(c, 0).wholePart());
    s.ad = MGenel::NullToTrimmedString(c, 1);
    s.soyad = MGenel::NullToTrimmedString(c, 2);
    s.adSoyad = s.ad + u' ' + s.soyad;
    s.sakatlik = MGenel::NullToTrimmedString(c, 5).left(1);
    s.tcKimlikNo = MGenel::NullToTrimmedString(c, 6);
    s.gorev = MGenel::NullToTrimmedString(c, 7);
    s.bankaHesapNo = MGenel::NullToTrimmedString(c, 8);
    s.ilkSoyad = MGenel::NullToTrimmedString(c, 9);
    s.vazifeHarpMalulu = int(MGenel::NullToCurrency(c, 10).wholePart());
    s.besOrani = MGenel::NullToSingle(c.value(11));
    s.besSirketi = int(MGenel::NullToCurrency(c, 12).wholePart());
    s.sendika = MGenel::NullToTrimmedString(c, 13);
    satirlar << s;
  }
  for (EgitimOdenegiSatiri& s : satirlar) saklananiOku(donem, s);
  return satirlar;
}

namespace {
// The person of a row as the screen loaded him: his allowance is written only while the number is his.
Numaralama::Yukleme kimlik(const Donem& donem, qint32 perNo, const QString& tc, const QString& ad,
                           const QString& soyad, const QString& adSoyad) {
  // When first name and surname are both empty, the joined name stands in as the first name.
  const bool adli = !(ad.trimmed() + soyad.trimmed()).isEmpty();
  return Numaralama::Kimlikle({Cakisma::KisiYap(perNo, donem.Ay, tc, adli ? ad : adSoyad, adli ? soyad : QString())});
}
Numaralama::Yukleme kimlik(const Donem& donem, const EgitimOdenegiSatiri& s) {
  return kimlik(donem, s.perNo, s.tcKimlikNo, s.ad, s.soyad, s.adSoyad);
}
void sil(const mvx::db::Database& db, qint32 perNo) {
  db.execute(QStringLiteral("DELETE FROM Personel_Egitim_Odenegi WHERE Per_Sira_No = ?"), {perNo});
}
}  // namespace

// The old row goes first and a new one is written only for a gross other than zero, so saving a
// zero gross amounts to a deletion. Both steps share one unit of work, committed at the end.
void OdenekKaydet(const Donem& donem, const EgitimOdenegiSatiri& s, const Hesaplama::YazilanOran& damgaOrani) {
  const mvx::db::Database& db = donem.BordroDb;
  Numaralama::KisiBirimi is(db, kimlik(donem, s));
  sil(db, s.perNo);
  const EgitimTutarlari& t = s.t;
  if (!t.brut.isZero()) {
    const auto p = [](const Para& x) { return QVariant::fromValue(x); };
    db.execute(QStringLiteral("INSERT INTO Personel_Egitim_Odenegi (Per_Sira_No, Per_Tutar, Per_DamgaVergisiOrani, "
                              "Per_DamgaVergisiTutari, Per_YaslilikPrimiDevlet, Per_SaglikPrimiDevlet, "
                              "Per_KisaVadeliDevlet, Per_YaslilikPrimiKisi, Per_SaglikPrimiKisi, Per_BES_Kesintisi, "
                              "Per_KesintiToplami, Per_NetTutar, Per_GelirToplami) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {s.perNo, p(t.brut), p(damgaOrani.deger()), p(t.damga), p(t.yaslilikDevlet), p(t.saglikDevlet),
                p(t.kisaVadeliDevlet), p(t.yaslilikKisi), p(t.saglikKisi), p(t.bes), p(t.kesintiToplami), p(t.net),
                p(t.gelirToplami)});
  }
  is.commit();
}

void OdenekSil(const Donem& donem, const EgitimOdenegiSatiri& s) {
  Numaralama::KisiBirimi is(donem.BordroDb, kimlik(donem, s));
  sil(donem.BordroDb, s.perNo);
  is.commit();
}

// No person is asked for: the row with the lowest rowid answers, and an empty table gives nullopt.
std::optional<SaklananOdenek> IlkSaklananOdenek(const Donem& donem) {
  auto c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_Tutar, Per_DamgaVergisiOrani FROM Personel_Egitim_Odenegi ORDER BY rowid LIMIT 1"));
  if (!c.next()) return std::nullopt;
  return SaklananOdenek{MGenel::NullToCurrency(c, 0), MGenel::NullToCurrency(c, 1)};
}

// Without kaydet the new amounts stay in the rows and no transaction opens. With it, a row takes
// its new amounts before the write, so a person on the returned list has them in memory too.
QList<KisiHatasi> OdenekleriHesapla(const Donem& donem, QList<EgitimOdenegiSatiri>& satirlar,
                                    const SgkOranlari& oranlar, const OdenekGirdisi& girdi, bool kaydet) {
  if (!oranlar.red.isEmpty()) throw IsHatasi(oranlar.red, QStringLiteral("Frm_SGK_OdenekIslemleri:cmdHesapla_Click"));
  // The typed stamp rate is judged as the month's own would be, before anyone is written.
  const Hesaplama::YazilanOran damga = Hesaplama::YazilanDamgaOrani(donem, girdi.damgaOrani, kIs);
  QList<KisiHatasi> hatalar;
  // One transaction for the run; each person's unit of work is a savepoint inside it.
  std::optional<mvx::db::UnitOfWork> dis;
  if (kaydet) dis.emplace(donem.BordroDb);
  for (EgitimOdenegiSatiri& s : satirlar) {
    if (!s.secili) continue;
    SatirHesapla(s, oranlar, girdi);
    if (!kaydet) continue;
    KisiyiYaz(hatalar, s.perNo, s.adSoyad, [&] { OdenekKaydet(donem, s, damga); });
  }
  if (dis) dis->commit();
  return hatalar;
}

QList<KisiHatasi> OdenekleriIptalEt(const Donem& donem, QList<EgitimOdenegiSatiri>& satirlar) {
  QList<KisiHatasi> hatalar;
  mvx::db::UnitOfWork dis(donem.BordroDb);
  for (EgitimOdenegiSatiri& s : satirlar) {
    if (!s.secili) continue;
    // A row is emptied only when its deletion went through, so a person on the error list keeps
    // his amounts.
    if (KisiyiYaz(hatalar, s.perNo, s.adSoyad, [&] { OdenekSil(donem, s); })) s.t = EgitimTutarlari();
  }
  dis.commit();
  return hatalar;
}

// Where the nets come from SatirToplamlariniHesapla, N equals G + EP + EH + ES - K, since K
// includes the employer premiums.
FisToplamlari EgitimFisToplamlari(const QList<EgitimOdenegiSatiri>& satirlar) {
  FisToplamlari f;
  for (const EgitimOdenegiSatiri& s : satirlar) {
    if (!s.secili) continue;
    const EgitimTutarlari& t = s.t;
    f.G += t.brut;
    f.K += t.kesintiToplami;
    f.N += t.net;
    f.S += t.damga;
    f.EP += t.yaslilikDevlet;
    f.EH += t.saglikDevlet;
    f.ES += t.kisaVadeliDevlet;
    f.WP += t.yaslilikKisi;
    f.WH += t.saglikKisi;
    f.B += t.bes;
  }
  return f;
}

// The order is that of the grid's columns. Three headings occur twice, for the two sets of
// employer premiums, so a column cannot be found by its heading.
const QStringList& EgitimSutunBasliklari() {
  static const QStringList b{
      QStringLiteral("No"), QStringLiteral("Personel Adı Soyadı"), QStringLiteral("S"), QStringLiteral("Brüt Tutar"),
      QStringLiteral("Yaşlılık Malüllük Emeklilik Kurum"), QStringLiteral("Sağlık Primi Kurum"),
      QStringLiteral("Kısa Vadeli Sigorta Kolları"), QStringLiteral("Gelir Toplamı"), QStringLiteral("Damga Vergisi"),
      QStringLiteral("Yaşlılık Malüllük Emeklilik Kurum"), QStringLiteral("Sağlık Primi Kurum"),
      QStringLiteral("Kısa Vadeli Sigorta Kolları"), QStringLiteral("Yaşlılık Malüllük Emeklilik Kişi"),
      QStringLiteral("Sağlık Primi Kişi"), QStringLiteral("BES Kesintisi"), QStringLiteral("Kesinti Toplamı"),
      QStringLiteral("Net Ele Geçen"), QStringLiteral("Sakatlik Derecesi"), QStringLiteral("TC Kİmlik No"),
      QStringLiteral("Görevi"), QStringLiteral("Banka Hesap No"), QStringLiteral("Personel Adı"),
      QStringLiteral("Personel Soyadı"), QStringLiteral("Personel İlk Soyadı"), QStringLiteral("Vazife Harp Malulu"),
      QStringLiteral("Bes Oranı"), QStringLiteral("BES Şirketi"), QStringLiteral("sendika")};
  return b;
}

// The place in m decides the column, so this list, the headings and the column constants must
// change together. The employer premiums are written twice, and the pension rate gets a decimal
// comma: 3.5 becomes "3,5".
void SatiriIzgarayaYaz(const EgitimOdenegiSatiri& s, mvx::grid::Sheet& g, int r) {
  const EgitimTutarlari& t = s.t;
  QString m[kEgitimSutunSayisi] = {
      QString::number(s.perNo), s.adSoyad, s.secili ? QStringLiteral("1") : QStringLiteral("0"),
      TutarMetni(t.brut), TutarMetni(t.yaslilikDevlet), TutarMetni(t.saglikDevlet), TutarMetni(t.kisaVadeliDevlet),
      TutarMetni(t.gelirToplami), TutarMetni(t.damga), TutarMetni(t.yaslilikDevlet), TutarMetni(t.saglikDevlet),
      TutarMetni(t.kisaVadeliDevlet), TutarMetni(t.yaslilikKisi), TutarMetni(t.saglikKisi), TutarMetni(t.bes),
      TutarMetni(t.kesintiToplami), TutarMetni(t.net), s.sakatlik, s.tcKimlikNo, s.gorev, s.bankaHesapNo, s.ad,
      s.soyad, s.ilkSoyad, QString::number(s.vazifeHarpMalulu), QString::number(double(s.besOrani)).replace(u'.', u','),
      QString::number(s.besSirketi), s.sendika};
  g.takeTexts(r, 1, std::span<QString>(m, kEgitimSutunSayisi));
}

// Only the tick and the amounts come back; the personal fields of s stay as they were. The
// employer premiums are taken from the K columns, so a value changed only in the first set is not
// read.
void IzgaradanOku(const mvx::grid::Sheet& g, int r, EgitimOdenegiSatiri& s) {
  const auto a = [&](int c) { return MGenel::NullToCurrency(g.text(r, c)); };
  s.secili = g.text(r, eSecim).trimmed() == QLatin1String("1");
  EgitimTutarlari& t = s.t;
  t.brut = a(eBrut);
  t.yaslilikDevlet = a(eYaslilikDevletK);
  t.saglikDevlet = a(eSaglikDevletK);
  t.kisaVadeliDevlet = a(eKisaVadeliDevletK);
  t.gelirToplami = a(eGelirToplami);
  t.damga = a(eDamga);
  t.yaslilikKisi = a(eYaslilikKisi);
  t.saglikKisi = a(eSaglikKisi);
  t.bes = a(eBes);
  t.kesintiToplami = a(eKesintiToplami);
  t.net = a(eNet);
}

// Row 0 holds the headings, so list item i stands on row i + 1: grid row 5 is satirlar[4].
void IzgarayiDoldur(const QList<EgitimOdenegiSatiri>& satirlar, mvx::grid::Sheet& g) {
  g.setMaxCols(kEgitimSutunSayisi);
  g.setMaxRows(int(satirlar.size()));
  const QStringList& b = EgitimSutunBasliklari();
  for (int c = 1; c <= kEgitimSutunSayisi; ++c) g.setText(0, c, b[c - 1]);
  for (int i = 0; i < satirlar.size(); ++i) SatiriIzgarayaYaz(satirlar[i], g, i + 1);
}

}  // namespace Odeme
