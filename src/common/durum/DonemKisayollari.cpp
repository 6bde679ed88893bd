/*
 * Fills in arguments from the program's shared state, so that callers need not pass them. The
 * short overloads read the database, month, year, folder or currency names from durum() at the
 * moment of the call and forward to the longer overload of the same name. Changes to the held
 * databases and the period go through ProgramDonemi instead, and the closing functions pair each
 * closed connection with dropping its handle there.
 */
#include "common/durum/DonemKisayollari.h"

#include "common/DonemKancalari.h"
#include "common/Dosyalar.h"
#include "common/Metinler.h"
#include "common/SemaAraclari.h"
#include "common/Veritabani.h"
#include "common/VeritabaniAc.h"
#include "common/durum/Durum.h"
#include "common/durum/ProgramDonemi.h"
#include "platform/db/Database.h"

namespace Module_Ortak {
namespace {
// The kinds' names, as the common library lists them.
constexpr int kPersonelTuruSayisi = 13;
}  // namespace

void PersonelTurleriDoldur() {
  auto& adlar = durum().PersonelTuruAdlari;
  // Writes indexes 0 to 12 straight into the shared state, so the array needs at least 13 entries.
  for (int i = 0; i < kPersonelTuruSayisi; ++i) adlar[size_t(i)] = PersonelTuruAdi(i);
}

QString BesSirketAdi(int kod) { return BesSirketAdi(durum().SabitDb, kod); }
QString IskurMeslekTanimi(const QString& kod) { return IskurMeslekTanimi(durum().SabitDb, kod); }

void ResetTableFromTemplate(const QString& tablo) {
  // Found as the database opener finds it; when there is none, the program folder's name makes
  // the failure's message.
  const std::optional<QString> sablon = genelmodule::SablonBul(QStringLiteral("SABIT.MDX"));
  ResetTableFromTemplate(durum().SabitDb, sablon.value_or(durum().ProgramYolu + QStringLiteral("/SABIT.MDX")), tablo);
}
}  // namespace Module_Ortak

namespace genelmodule {
QString FormCaption(const QString& baslik, int ay) {
  // Any negative month selects the active one: with 5 active, -1 gives 5, while 0 is passed on as
  // 0. The year is always the state's.
  return FormCaption(baslik, ay < 0 ? durum().AktifAy : ay, durum().CalismaYili);
}

bool SadeMenuOku() { return SadeMenuOku(durum().MenuSecimDosyasi, durum().ProgramYolu); }

QString KlasorMenuSecimDosyasi() { return KlasorMenuSecimDosyasi(durum().ProgramYolu); }

void CloseSabitDb() {
  mvx::db::Database::close(QString::fromLatin1(kSabitBaglantisi));
  // Without this the state would keep its old handle after the connection was closed by name.
  ProgramDonemi::SabitDbAyarla(mvx::db::Database());
}

void CloseBordroDb() {
  mvx::db::Database::close(QString::fromLatin1(kBordroBaglantisi));
  ProgramDonemi::BordroDbBirak();
}

void CloseWorkspace() {
  CloseBordroDb();
  CloseSabitDb();
}
}  // namespace genelmodule

namespace INFRA {
void CloseAllDatabases() {
  // Also ends connections opened under other names, which CloseWorkspace leaves open.
  mvx::db::Database::closeAll();
  ProgramDonemi::SabitDbAyarla(mvx::db::Database());
  ProgramDonemi::BordroDbBirak();
}
}  // namespace INFRA

namespace Genel_Module_1 {
QString TutarYaziyla(const Para& tutar, bool kurus, bool diyez) {
  return TutarYaziyla(tutar, kurus, diyez, durum().ParaBirimiAdi, durum().KurusBirimiAdi);
}

QString PersonelAdiGetir(long perSiraNo) { return PersonelAdiGetir(durum().BordroDb, durum().AktifAy, perSiraNo); }
}  // namespace Genel_Module_1

namespace CalismaDonemi {
void CalismaDoneminiAyarla(int ay, int yil) { ProgramDonemi::AyVeYilAyarla(ay, yil); }
}  // namespace CalismaDonemi

namespace Kabuk {
void DonemNesneleriniYukle(DonemOlayi olay) { ProgramDonemi::NesneleriYukle(olay); }
}  // namespace Kabuk
