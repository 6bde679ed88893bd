/*
 * Carries staged institution data into the payroll database of each ticked institution, and its
 * e-mail address into the shared database. The staging is read into memory first, which settles
 * who can be written and gives every ticked row a result. MaasHesabi::KurumlarIcin then runs the
 * write for each remaining institution, and its outcome is merged back by institution number. The
 * report's message is built from those results, so their order and the index by number must stay
 * in step.
 */
#include "exchange/WebBordroAktarim.h"
#include "common/KurumKimligi.h"
#include "common/NumaraKusagi.h"

#include "common/Iban.h"
#include "common/ArkaPlanIsi.h"
#include "common/Hata.h"
#include "common/SemaNesneleri.h"
#include "common/VeritabaniAc.h"
#include "constants/SabitBilgileri.h"
#include "exchange/WebBordroHazirlik.h"
#include "platform/db/UnitOfWork.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <tuple>
#include <utility>

namespace WebBordro {

// Only the institutions not transferred are listed, and only a failure carries "HATA, ", as in
// "12-Okul: HATA, reason"; a skipped one shows its reason alone. The last three texts go into one
// arg call, so a "%3" inside a name is not taken for a placeholder.
QString AktarimRaporu::mesaj() const {
  QStringList satirlar;
  for (const AktarimSonucu& s : kurumlar) {
    if (s.durum == AktarimSonucu::Durum::Aktarildi) continue;
    satirlar << QStringLiteral("%1-%2: %3%4")
                    .arg(s.kurum.no)
                    .arg(s.kurum.ad, s.durum == AktarimSonucu::Durum::Basarisiz ? QStringLiteral("HATA, ") : QString(),
                         s.neden);
  }
  QString m = durduruldu ? QStringLiteral("Aktarım durduruldu !") : QStringLiteral("Aktarım tamamlanmıştır !");
  if (!satirlar.isEmpty()) m += QStringLiteral("\n\nAktarılmayan kurumlar:\n") + satirlar.join(u'\n');
  return m;
}

std::optional<QString> AktarimVeritabaniHazirla(const Donem& secili, const MaasHesabi::Kurum& kurum) {
  // The institution as listed, still at its number; its database (made when missing) its own.
  Donem d = Numaralama::KurumDonemi(secili, {kurum.no, kurum.ad, kurum.kimlik},
                                    QStringLiteral("WebBordro:AktarimVeritabaniHazirla"));
  // The database is opened under a connection name of its own and closed again here, for only its
  // path is wanted. The path is read while the connection is still open.
  const QString baglanti = mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("WebAktarim-Hazirlik"));
  genelmodule::BordroDbAc(d, baglanti, /*olustur=*/true);
  const QString dosya = d.BordroDb.filePath();
  mvx::db::Database::close(baglanti);
  return dosya;
}

std::pair<QString, QString> TelefonAyir(const QString& telefon) {
  const QString t = telefon.trimmed();
  // The length is tested before the character, so short numbers are not read past their end.
  const auto rakam = [&](int i) { return i < t.size() && t[i] >= u'0' && t[i] <= u'9'; };
  // "0312 1234567" gives "312" and "1234567". Without a leading 0 followed by three digits the
  // first three characters are the area code: "3121234567" gives the same pair.
  if (t.startsWith(u'0') && rakam(1) && rakam(2) && rakam(3)) return {t.mid(1, 3), t.mid(4).trimmed()};
  return {t.left(3), t.mid(3)};
}

SabitDegerleri SabitDegerleriniHazirla(const clsKurumlar& k) {
  SabitDegerleri s;
  const QString adres = k.Adres.trimmed();
  // An address of 70 characters is split into 50 and 20. The second part is not cut, however long
  // the address is.
  s.Sb_Adres = adres.left(50);
  s.Sb_Adres2 = adres.mid(50);
  s.Sb_PostaKodu = k.PostaKodu.trimmed();
  std::tie(s.Sb_Tel_Alan_Kodu, s.Sb_Telefon) = TelefonAyir(k.Telefon);
  // Only the number is kept from the fax; its area code is dropped.
  s.Sb_Fax = TelefonAyir(k.Faks).second;
  s.Sb_Saymanlik_Kurum_No = k.SaymanlikKurumNo.trimmed();
  s.Sb_SaymanlikKodu = k.SaymanlikKodu.trimmed();
  s.Sb_DaireKodu = k.DaireKodu.trimmed();
  s.Sb_BirimKodu = k.BirimKodu.trimmed();
  s.Sb_BirimAdi = k.BirimAdi.trimmed();
  s.Sb_KurumsalKod = k.KurumsalKod.trimmed();
  s.Sb_FonksiyonelKod = k.FonksiyonelKod.trimmed();
  s.Sb_VergiDairesi = k.VergiDairesi.trimmed();
  s.Sb_VergiSicilNo = k.VergiSicilNo.trimmed();
  s.Sb_SSK_Isyeri_Sicil_No = k.SSKSicilNo.trimmed();
  return s;
}

namespace {

// A staged institution with its persons' names, read before any payroll database is touched.
struct StagedKurum {
  clsKurumlar kurum;
  QStringList kisiler;   // "Adi Soyadi", in PERSONELID order
};

// Empty when the staging has no row for this KURUMID. An institution without persons is still
// returned, with an empty list, so the caller can tell the two cases apart.
std::optional<StagedKurum> stagedKurumOku(const mvx::db::Database& staging, qint64 kurumId) {
  auto c = staging.query(QStringLiteral("SELECT * FROM Kurumlar WHERE KURUMID = ?"), {kurumId});
  if (!c.next()) return std::nullopt;
  StagedKurum s;
  for (const auto& a : KurumAlanlari()) {
    // Columns are found by name, so their order in the staging table does not matter, and a column
    // that is absent leaves its field empty.
    const int i = c.columnIndex(QString::fromLatin1(a.sutun));
    if (i >= 0) s.kurum.*(a.uye) = c.value(i).toString().trimmed();
  }
  for (auto p = staging.query(QStringLiteral("SELECT Adi, Soyadi FROM Personeller WHERE KURUMID = ? ORDER BY PERSONELID"),
                              {kurumId});
       p.next();)
    s.kisiler << (p.value(0).toString().trimmed() + u' ' + p.value(1).toString().trimmed());
  return s;
}

void kurumuYaz(const Donem& donem, const QString& sabitYolu, const StagedKurum& s, mvx::liste::ListeIlerleme& il) {
  const mvx::db::Database& db = donem.BordroDb;
  // Attached before the unit of work begins. Locals are destroyed in reverse order, so the unit of
  // work ends before the attachment does.
  mvx::db::AttachedDatabase sabit(db, QStringLiteral("webaktarim_sabit"), sabitYolu);
  mvx::db::UnitOfWork is(db);

  const SabitDegerleri d = SabitDegerleriniHazirla(s.kurum);
  Sabitler::SabitBilgileri k;
  k.Sb_Ay = donem.Ay;
  k.Sb_Adres = d.Sb_Adres;
  k.Sb_Adres2 = d.Sb_Adres2;
  k.Sb_PostaKodu = d.Sb_PostaKodu;
  k.Sb_Tel_Alan_Kodu = d.Sb_Tel_Alan_Kodu;
  k.Sb_Telefon = d.Sb_Telefon;
  k.Sb_Fax = d.Sb_Fax;
  k.Sb_Saymanlik_Kurum_No = d.Sb_Saymanlik_Kurum_No;
  k.Sb_SaymanlikKodu = d.Sb_SaymanlikKodu;
  k.Sb_DaireKodu = d.Sb_DaireKodu;
  k.Sb_BirimKodu = d.Sb_BirimKodu;
  k.Sb_BirimAdi = d.Sb_BirimAdi;
  k.Sb_KurumsalKod = d.Sb_KurumsalKod;
  k.Sb_FonksiyonelKod = d.Sb_FonksiyonelKod;
  k.Sb_VergiDairesi = d.Sb_VergiDairesi;
  k.Sb_VergiSicilNo = d.Sb_VergiSicilNo;
  k.Sb_SSK_Isyeri_Sicil_No = d.Sb_SSK_Isyeri_Sicil_No;
  // The columns handed to the month row's writer: the fields filled above except Sb_Ay. A new
  // field has to be added both there and here.
  static const QStringList sutunlar = {
      QStringLiteral("Sb_Adres"),         QStringLiteral("Sb_Adres2"),        QStringLiteral("Sb_PostaKodu"),
      QStringLiteral("Sb_Tel_Alan_Kodu"), QStringLiteral("Sb_Telefon"),       QStringLiteral("Sb_Fax"),
      QStringLiteral("Sb_Saymanlik_Kurum_No"), QStringLiteral("Sb_SaymanlikKodu"), QStringLiteral("Sb_DaireKodu"),
      QStringLiteral("Sb_BirimKodu"),     QStringLiteral("Sb_BirimAdi"),      QStringLiteral("Sb_KurumsalKod"),
      QStringLiteral("Sb_FonksiyonelKod"), QStringLiteral("Sb_VergiDairesi"), QStringLiteral("Sb_VergiSicilNo"),
      QStringLiteral("Sb_SSK_Isyeri_Sicil_No")};
  Sabitler::AySatiriYaz(db, k, sutunlar);

  // The account in its one form (an IBAN as "TR" and 24 digits), as every writer keeps it.
  const mvx::db::Params banka = {Iban::SaklananBicim(s.kurum.BankaKurumHesapNo), s.kurum.BankaFirmaKodu};
  // An update that touches no row means bank row 1 does not exist yet, and it is inserted. Both
  // statements take the account first and the firm code second, so they share the parameters.
  if (db.execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaKurumHesapNo = ?, BankaFirmaKodu = ? "
                                "WHERE BankaSiraNo = 1"),
                 banka) == 0)
    db.execute(QStringLiteral("INSERT INTO Sabit_BankaBilgileri (BankaSiraNo, BankaKurumHesapNo, BankaFirmaKodu) "
                              "VALUES (1, ?, ?)"),
               banka);

  {
    // The institution's own row by its number: written only while the number is still the
    // institution chosen (as the program's own writers of it check).
    const Numaralama::KurumTuru kurum(db, donem);
    db.execute(QStringLiteral("UPDATE webaktarim_sabit.Okullar SET OkulEmailAdresi = ? WHERE OkulNo = ?"),
               {s.kurum.EPosta, donem.KurumNo});
  }

  // The persons are shown, not written.
  const int n = int(s.kisiler.size());
  // With three persons the texts run "3/1 (name)" to "3/3 (name)", the total first, and the part
  // done from 1/3 to 1. An empty list never reaches the division.
  for (int i = 0; i < n; ++i)
    il.kisi(QStringLiteral("%1/%2 (%3)").arg(n).arg(i + 1).arg(s.kisiler[i]), double(i + 1) / n);
  // The last step, so an exception anywhere above leaves without the commit.
  is.commit();
}

// The sink the run over institutions is given: its institution texts are dropped, for the apply
// numbers the institutions itself; everything else reaches the screen's sink.
class KurumMetniSiz : public mvx::liste::ListeIlerleme {
 public:
  explicit KurumMetniSiz(mvx::liste::ListeIlerleme& hedef) : hedef_(hedef) {}
  void kisi(const QString& metin, double oran) override { hedef_.kisi(metin, oran); }
  // Only an empty text passes. The numbered texts of the run count just the institutions it was
  // given, not all the ticked ones.
  void kurum(const QString& metin, double oran) override {
    if (metin.isEmpty()) hedef_.kurum(metin, oran);
  }
  void secim(const QString& metin, double oran) override { hedef_.secim(metin, oran); }
  void sayim(Cubuk cubuk, const QString& metin, int sayi) override { hedef_.sayim(cubuk, metin, sayi); }
  bool iptalIstendi() const override { return hedef_.iptalIstendi(); }

 private:
  // Held by reference, so the screen's sink must outlive this object.
  mvx::liste::ListeIlerleme& hedef_;
};

}  // namespace

AktarimRaporu BilgileriSistemeAktar(const Donem& secili, const QList<AktarimKurumu>& kurumlar,
                                    const MaasHesabi::KurumHazirlayici& hazirla, mvx::liste::ListeIlerleme& ilerleme) {
  AktarimRaporu r;
  using Durum = AktarimSonucu::Durum;

  // What the staging holds is read first: an institution without a staged row or persons is
  // passed over without its payroll database being opened.
  QHash<int, StagedKurum> staged;
  QList<MaasHesabi::Kurum> calisacak;
  // Holds the first row of each number. Results are appended in the order of the ticked rows, so
  // the stored index stays valid.
  QHash<int, int> sira;   // institution number -> its result
  // The institution bar counts every ticked row: the total is the number ticked, the running
  // number the row's place among those with a number, the rows passed over included.
  const int isaretli = int(kurumlar.size());
  // For ticked numbers 5, 0, 7, 5 the total is 4. The first 5 gets place 1 and the 7 gets place 2,
  // as the 0 is not counted, so the bar shows 1/4 and then 2/4.
  QHash<int, int> cubukSirasi;
  int numarali = 0;
  {
    const QString yol = StagingYolu(secili.ProgramYolu);
    if (!QFileInfo(yol).isFile()) {
      for (const auto& k : kurumlar) r.kurumlar << AktarimSonucu{k, Durum::Atlandi, QStringLiteral("kontrol dosyası yok"), 0};
      return r;
    }
    mvx::db::ScopedDatabase staging(mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("webaktarim_staging")), yol);
    genelmodule::YabanciNesneyiReddet(staging.db(), yol);
    for (const auto& k : kurumlar) {
      AktarimSonucu s{k, Durum::Atlandi, QString(), 0};
      if (k.no > 0) ++numarali;
      // Rows with an invalid or repeated number are not looked up and come back empty as well. The
      // tests below therefore check the number and the repeat before the missing staged row, or
      // the reason given would be wrong.
      const auto st = k.no > 0 && !sira.contains(k.no) ? stagedKurumOku(staging.db(), k.kurumId) : std::nullopt;
      if (k.no <= 0) {
        s.neden = QStringLiteral("kurum numarası geçersiz");
      } else if (sira.contains(k.no)) {
        s.neden = QStringLiteral("aynı kurum listede ikinci kez işaretli");
      } else if (!st) {
        s.neden = QStringLiteral("kontrol dosyasında kurum bilgisi yok");
      } else if (st->kisiler.isEmpty()) {
        s.neden = QStringLiteral("kontrol dosyasında personeli yok");
      } else {
        // Provisional: the row counts as transferred unless the run below reports otherwise.
        s.durum = Durum::Aktarildi;
        s.personelSayisi = int(st->kisiler.size());
        staged.insert(k.no, *st);
        cubukSirasi.insert(k.no, numarali);
        calisacak << MaasHesabi::Kurum{k.no, k.ad};
      }
      if (!sira.contains(k.no)) sira.insert(k.no, int(r.kurumlar.size()));
      r.kurumlar << s;
    }
  }
  if (calisacak.isEmpty()) return r;

  const QString sabitYolu = secili.SabitDb.filePath();
  KurumMetniSiz kurumMetniSiz(ilerleme);
  const MaasHesabi::TopluRapor t = MaasHesabi::KurumlarIcin(
      secili, calisacak, hazirla,
      [&](const Donem& donem, mvx::liste::ListeIlerleme& il) {
        // This text goes straight to the screen's sink, past the filter that the run itself is
        // given.
        const int l = cubukSirasi.value(donem.KurumNo);
        ilerleme.kurum(mvx::liste::ListeIlerleme::metin(isaretli, l, QString::number(donem.KurumNo), donem.KurumAdi),
                       double(l) / isaretli);
        kurumuYaz(donem, sabitYolu, staged.value(donem.KurumNo), il);
        // Nothing is calculated here, so the report handed back is empty.
        return MaasHesabi::HesapRaporu();
      },
      kurumMetniSiz, MaasHesabi::KurumSayaci::BununlaBirlikte);
  r.durduruldu = t.durduruldu;
  QSet<int> bakilan;
  for (const MaasHesabi::KurumSonucu& ks : t.kurumlar) {
    bakilan.insert(ks.kurum.no);
    AktarimSonucu& s = r.kurumlar[sira.value(ks.kurum.no)];
    // Tested before calisti, so a missing payroll database is a skipped institution and not a
    // failed one.
    if (ks.veritabaniYok) {
      s.durum = Durum::Atlandi;
      s.neden = QStringLiteral("bordro veritabanı yok");
    } else if (!ks.calisti) {
      s.durum = Durum::Basarisiz;
      s.neden = ks.hata;
    }
  }
  // Institutions the run gave no result for were not reached. Without this step they would keep
  // the provisional success.
  for (const auto& k : calisacak)
    if (!bakilan.contains(k.no)) {
      AktarimSonucu& s = r.kurumlar[sira.value(k.no)];
      s.durum = Durum::Atlandi;
      s.neden = QStringLiteral("aktarım durduruldu");
    }
  return r;
}

}  // namespace WebBordro
