/*
 * Runs the application's event loop, exiting with 1 when initialisation fails.
 */
#include "app/VidovuzevApp.h"

int main(int argc, char* argv[])
{
    CVidovuzevApp app(argc, argv);
    if (!app.InitInstance())
        return 1;
    return app.exec();
}
