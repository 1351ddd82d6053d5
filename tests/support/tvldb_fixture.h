// A test fixture over the real history database plug-in: tvldb.tvlx loaded through the
// loader once for the suite, databases opened through its provider in a temp folder.
#pragma once

#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_plugin_loader.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace tvltest {

/// Loads tvldb.tvlx for the suite and unloads it after; each test gets a temp folder.
class TvldbFixture : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        loader = new CtPluginLoader;
        ASSERT_EQ(loader->loadPlugin(TVL_PLUGIN_DIR "/tvldb.tvlx"), 0);
    }
    static void TearDownTestSuite()
    {
        delete loader;
        loader = nullptr;
    }

protected:
    static const CtDataProvider* provider()
    {
        return CtDataProviderRepository::instance()->getObj(CtAtom("com.Corvanta.Tavelor.tvldb"));
    }

    /// Opens (or creates) a file of the temp folder through the provider; null (a failure
    /// recorded) when the plug-in registered no provider.
    CtObjectSmartPtr<CtDatabase> open(const std::string& name, int* err = nullptr)
    {
        const CtDataProvider* tvldb = provider();
        EXPECT_NE(tvldb, nullptr) << "tvldb.tvlx registered no provider";
        if (!tvldb)
            return {};
        int code = -12345;
        CtObjectSmartPtr<CtDatabase> db(tvldb->openDatabase(wxString::FromUTF8(file(name)), nullptr, &code));
        if (err)
            *err = code;
        return db;
    }

    std::string file(const std::string& name) const { return dir.file(name); }

    TempDir dir;

private:
    static inline CtPluginLoader* loader = nullptr;
};

} // namespace tvltest
