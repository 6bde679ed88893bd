// Every save that writes the payroll and the shared database is one transaction over both files:
// whatever holds either file (another program reading it past the busy wait, an exclusive hold,
// a file that refuses its writes as a full disk does, a refused commit), both files stay exactly as
// they were and the save fails with the error; unheld, it writes both. The table: saves × holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <functional>
#include <optional>
#include <sqlite3.h>

#include "closing/SabitAktar.h"
#include "constants/SabitBilgileri.h"
#include "constants/SabitVarsayilan.h"
#include "constants/katsayi/KatsayiIslemleri.h"
#include "constants/tanimlar/UnvanDosyasi.h"
#include "common/Hata.h"
#include "common/NumaraKusagi.h"
#include "deductions/IcraDaireleri.h"
#include "deductions/Sendikalar.h"
#include "payrolls/OnaySecimi.h"
#include "platform/db/Schema.h"
#include "platform/text/CodePage.h"
#include "support/DbDump.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace {

namespace db = mvx::db;
using mvx::test::tabloyaSatirEkle;

QString s(const char* t) { return QString::fromUtf8(t); }

class IkiDosyaKaydi : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    if (!sabit().lookup(s("SELECT 1 FROM Okullar WHERE OkulNo = 1")).isValid())
      tabloyaSatirEkle(sabit(), s("Okullar"), {{"OkulNo", 1}, {"OkulAdi", s("BİRİNCİ OKUL")}, {"GorevGrubu", 1}});
    mvx::test::testDonemi().KurumAdi = s("BİRİNCİ OKUL");
    // A person of January, in a union and with a garnishment file: the renames have rows to write.
    tabloyaSatirEkle(bordro(), s("Personel_Genel"),
                     {{"Per_Sira_No", 1}, {"Per_Ay", 1}, {"Per_Ad", s("ALİ")}, {"Per_Soyad", s("VELİ")},
                      {"Per_Sendika_Adi", s("ESKİ SENDİKA")}});
    tabloyaSatirEkle(sabit(), s("Sendika_Bilgileri"), {{"Sendika_Kodu", 7}, {"Sendika_Adi", s("ESKİ SENDİKA")}});
    tabloyaSatirEkle(sabit(), s("Icra_Daireleri"), {{"Daire_Adi", s("ESKİ DAİRE")}});
    tabloyaSatirEkle(bordro(), s("Personel_Icra"),
                     {{"Per_Sira_No", 1}, {"Per_Ay", 1}, {"Per_Icra_Dairesi", s("ESKİ DAİRE")}});
  }
  QString dokum(const db::Database& d) const { return mvx::test::veritabaniDokumu(d, {}, true); }

 public:
  // An installed SABIT.MDX whose contract bands hold a value: the defaults load writes them.
  void bantliSabitSablonu() {
    const QString yolu = yol(s("SABIT.MDX"));
    ASSERT_TRUE(QFile::copy(sablonKlasoru() + s("/SABIT.MDX"), yolu));
    QFile::setPermissions(yolu, QFile::ReadOwner | QFile::WriteOwner);
    {
      db::ScopedDatabase sablon(s("bantliSablon"), yolu, db::OpenMode::ReadWrite);
      mvx::test::Fikstur(sablon.db()).execute(
          s("INSERT INTO SozlesmeYilOranlari (Sira, Baslangic, Bitis, Oran) VALUES (1, 0, 99, 4.5)"));
    }
    kurulumSablonuYap();
  }
};

// ---- the saves ----------------------------------------------------------------------------------

struct Kayit {
  const char* ad;
  std::function<void()> yap;  // the save; a failure throws
  std::function<void(IkiDosyaKaydi&)> hazirla = {};  // what the save needs besides the fixture
};

const std::vector<Kayit>& kayitlar() {
  static const std::vector<Kayit> k = {
      {"SgkSabitBilgileri",
       [] {
         // The SGK constants screen: the month's private-pension rate (shipped as 3) -> 4 and the
         // institution's name.
         const Donem& d = durum().donem;
         Katsayi::KatsayiKaydi k;
         k.kayit = *Sabitler::SabitBilgileriOku(d.BordroDb, 1);
         k.kayit.Sb_BireyselEmeklilikOrani = Para(4);
         k.sutunlar = {s("Sb_BireyselEmeklilikOrani")};
         k.mutemet = {Numaralama::Kusak(d.BordroDb), {}};
         Katsayi::EkraniKaydet(d, 1, k, s("YENİ AD"), s("123456"));
       }},
      {"OnaySecimi",
       [] {
         // The approval dialog: the month's texts and the list's choice.
         OnaySecimi::Onaylar o = OnaySecimi::OnaylariYukle(durum().donem, s("Maaş Bordrosu"));
         o.metinler[0] = {s("Düzenleyen"), s("ALİ VELİ"), s("Mutemet")};
         o.secili = {true, false, true, false, false};
         ASSERT_TRUE(o.sabitSatiriVar);
         OnaySecimi::Kaydet(durum().donem, s("Maaş Bordrosu"), o, true, true);
       }},
      {"SendikaAdi",
       [] {
         Sendika::Tanim t;
         t.kodu = 7;
         t.adi = s("YENİ SENDİKA");
         Sendika::Kaydet(durum().SabitDb, durum().BordroDb, t);
       }},
      {"IcraDairesiAdi",
       [] { IcraDaireleri::AdDegistir(durum().SabitDb, durum().BordroDb, s("ESKİ DAİRE"), s("YENİ DAİRE")); }},
      {"VarsayilanGorevler",
       [] {
         QStringList alanlar{s("X"), s("1"), s("Yeni Unvan"), s("Y")};
         for (int i = 0; i < SabitTanimlar::kUnvanDegerSayisi; ++i) alanlar << QString();
         alanlar[4] = s("1.500");
         const SabitTanimlar::UnvanDosyasi dosya =
             SabitTanimlar::UnvanMetniniCoz(mvx::text::encodeCp1254(alanlar.join(u'~') + u'~'), {1});
         SabitTanimlar::UnvanTanimlamalariniYaz(durum().BordroDb, durum().SabitDb, 1, 1, dosya, true);
       }},
      {"AyinSabitleriniKopyala", [] { Kapanis::SabitAktar(durum().donem, 1, 2); }},
      {"VarsayilanlariYukle",
       [] {
         const Sabitler::VarsayilanSonucu r =
             Sabitler::VarsayilanlariYukle(durum().BordroDb, durum().SabitDb, 2026, 1, true);
         if (!r.yuklendi) throw IsHatasi(r.aciklama);
         EXPECT_TRUE(r.sozlesmeBantlariYuklendi);
       },
       [](IkiDosyaKaydi& f) { f.bantliSabitSablonu(); }},
  };
  return k;
}

// ---- what holds a file --------------------------------------------------------------------------

enum class Tutan { OkuyanProgram, OzelKilit, DoluDosya, ReddedilenKayit };
struct Tutma {
  const char* ad;
  Tutan tutan;
  bool sabitte;  // the shared database is held, else the payroll database
};

const Tutma kTutmalar[] = {
    {"SabitiOkuyanProgram", Tutan::OkuyanProgram, true},  {"BordroyuOkuyanProgram", Tutan::OkuyanProgram, false},
    {"SabitteOzelKilit", Tutan::OzelKilit, true},         {"BordrodaOzelKilit", Tutan::OzelKilit, false},
    {"DoluSabit", Tutan::DoluDosya, true},                {"DoluBordro", Tutan::DoluDosya, false},
    {"ReddedilenKayit", Tutan::ReddedilenKayit, false},
};

// Every table of the file refuses its writes, as a full disk does (the save's own connection
// cannot be given a size limit from outside; a trigger refuses in the same place of the work).
void doldur(const db::Database& d) {
  QStringList betik;
  for (const QString& t : db::tableNames(d))
    for (const char* ne : {"INSERT", "UPDATE", "DELETE"})
      betik << s("CREATE TRIGGER \"dolu_%1_%2\" BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'database or disk is "
                 "full'); END")
                   .arg(t, QString::fromLatin1(ne), db::quoteIdentifier(t));
  mvx::test::Fikstur(d).executeScript(betik.join(u';'));
}

class IkiDosyaTutulur : public IkiDosyaKaydi, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(IkiDosyaTutulur, NeitherFileKeepsAnythingOfTheSave) {
  const Kayit& kayit = kayitlar()[size_t(std::get<0>(GetParam()))];
  const Tutma& tutma = kTutmalar[std::get<1>(GetParam())];
  const db::Database& tutulan = tutma.sabitte ? sabit() : bordro();
  if (kayit.hazirla) kayit.hazirla(*this);
  if (tutma.tutan == Tutan::DoluDosya) doldur(tutulan);
  const QString sabitOnce = dokum(sabit()), bordroOnce = dokum(bordro());
  // The busy wait, short: whoever holds a file does so past it.
  for (const db::Database& d : {sabit(), bordro()}) d.execute(s("PRAGMA busy_timeout = 30"));
  std::optional<db::ScopedDatabase> baska;
  if (tutma.tutan == Tutan::OkuyanProgram || tutma.tutan == Tutan::OzelKilit) {
    baska.emplace(s("baska_program"), tutulan.filePath(), db::OpenMode::ReadWrite);
    baska->db().execute(tutma.tutan == Tutan::OkuyanProgram ? s("BEGIN") : s("BEGIN EXCLUSIVE"));
    baska->db().lookup(s("SELECT count(*) FROM sqlite_master"));
  }
  if (tutma.tutan == Tutan::ReddedilenKayit) {
    sqlite3_commit_hook(bordro().handle(), [](void*) { return 1; }, nullptr);
    sqlite3_commit_hook(sabit().handle(), [](void*) { return 1; }, nullptr);
  }
  bool basarisiz = false;
  try {
    kayit.yap();
  } catch (const std::exception& e) {
    basarisiz = true;
    // A file another program holds is said as such, by its name.
    if (tutma.tutan == Tutan::OkuyanProgram || tutma.tutan == Tutan::OzelKilit)
      EXPECT_TRUE(HataMetni(e).contains(s("şu anda başka bir kullanıcı"))) << HataMetni(e).toStdString();
  }
  sqlite3_commit_hook(bordro().handle(), nullptr, nullptr);
  sqlite3_commit_hook(sabit().handle(), nullptr, nullptr);
  if (baska) baska->db().execute(s("ROLLBACK"));
  baska.reset();
  EXPECT_TRUE(basarisiz) << "the save went through while " << tutma.ad;
  EXPECT_EQ(dokum(sabit()), sabitOnce) << "the shared database keeps a part of the save";
  EXPECT_EQ(dokum(bordro()), bordroOnce) << "the payroll database keeps a part of the save";
}

INSTANTIATE_TEST_SUITE_P(KayitlarVeTutmalar, IkiDosyaTutulur,
                         ::testing::Combine(::testing::Range(0, int(kayitlar().size())),
                                            ::testing::Range(0, int(std::size(kTutmalar)))),
                         [](const auto& i) {
                           return std::string(kayitlar()[size_t(std::get<0>(i.param))].ad) + "_" +
                                  kTutmalar[std::get<1>(i.param)].ad;
                         });

// Unheld, each save writes both files: it is a save over two files indeed.
class IkiDosyaYazilir : public IkiDosyaKaydi, public ::testing::WithParamInterface<int> {};

TEST_P(IkiDosyaYazilir, BothFilesAreWritten) {
  const Kayit& kayit = kayitlar()[size_t(GetParam())];
  if (kayit.hazirla) kayit.hazirla(*this);
  const QString sabitOnce = dokum(sabit()), bordroOnce = dokum(bordro());
  kayit.yap();
  EXPECT_NE(dokum(sabit()), sabitOnce);
  EXPECT_NE(dokum(bordro()), bordroOnce);
}

INSTANTIATE_TEST_SUITE_P(Kayitlar, IkiDosyaYazilir, ::testing::Range(0, int(kayitlar().size())),
                         [](const auto& i) { return std::string(kayitlar()[size_t(i.param)].ad); });

}  // namespace
