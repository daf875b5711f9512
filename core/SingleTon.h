#pragma once
// Holds the one instance of a manager class, created with its default constructor on first use.

template <class T>
class SingleTon {
public:
    static T* instance() {
        if (!_instance) _instance = new T();
        return _instance;
    }
    // Deletes the instance (when the application object goes away); the next use creates a new one.
    static void destroy() {
        T* p = _instance;
        _instance = nullptr;
        delete p;
    }
    static bool exists() { return _instance != nullptr; }

    static inline T* _instance = nullptr;
};
